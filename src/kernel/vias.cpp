/*
 * Wraps the kernel's via service: creating, changing, finding, counting and drawing vias, and the
 * default pad sizes. Requests go through ViaOp, and AskVia turns the record of a successful one
 * into a Via. Walks hold just the previous via and search again from its id at each step. Vias are
 * drawn from here because the trace drawing calls leave them out.
 */
#include "kernel/vias.h"

#include "kernel/codes/vias.h"
#include "kernel/result_fields.h"

namespace etchwork {
namespace {

using enum ViaCode;

template <typename... Values>
bool ViaOp(Binding& binding, ViaCode code, const Values&... values) {
  return binding.Call(Service::kViaOp, code, values...);
}

// As in the trace helpers, the code comes first in `values`, and a failed call returns before the
// record is read. The tag is in field7 here, and `id` is the via's own number.
template <typename... Values>
std::optional<Via> AskVia(Binding& binding, const Values&... values) {
  if (!ViaOp(binding, values...)) return std::nullopt;

  const RecordResult& record = binding.record();
  return Via{.id = ViaId(record.id),
             .at = ResultPoint(record),
             .flags = record.flags,
             .tag = record.field7,
             .page = PageId(record.field11)};
}

}  // namespace

std::optional<ViaId> ViaCalls::CreateVia(Point at) {
  if (!ViaOp(binding_, kCreateVia, at)) return std::nullopt;
  return ViaId(binding_.record().id);
}

bool ViaCalls::DeleteVia(ViaId via) { return ViaOp(binding_, kDeleteVia, via); }

bool ViaCalls::DeleteViaAtIndex(ViaId via) { return ViaOp(binding_, kViaOp12, via); }

bool ViaCalls::RenumberVia(ViaId via, ViaId new_id) {
  return ViaOp(binding_, kViaOp17, via, new_id);
}

bool ViaCalls::MoveVia(ViaId via, Point to) { return ViaOp(binding_, kViaOp60, via, to); }

bool ViaCalls::SetViaTag(ViaId via, int tag) { return ViaOp(binding_, kViaOp34, via, tag); }

bool ViaCalls::SetViaFlags(ViaId via, FlagChange change) {
  return ViaOp(binding_, kSetViaFlags, via, change);
}

void ViaCalls::SetAllViaFlags(FlagChange change) { ViaOp(binding_, kViaOp32, change); }

std::optional<Via> ViaCalls::GetVia(ViaId via) { return AskVia(binding_, kGetVia, via); }

std::optional<Via> ViaCalls::NextViaId(ViaId after) { return AskVia(binding_, kNextViaId, after); }

std::optional<Via> ViaCalls::NextViaFiltered(ViaId after, FlagTest test) {
  return AskVia(binding_, kViaOp26, after, test);
}

std::optional<Via> ViaCalls::NextViaOnLayer(ViaId after, Layer layer) {
  return AskVia(binding_, kViaOp27, after, layer);
}

std::optional<Via> ViaCalls::NextViaOnLayers(ViaId after) {
  // The layer argument is filled with a filter that admits any layer, so callers cannot narrow
  // this search; NextViaOnLayer does that.
  return AskVia(binding_, kViaOp28, after, LayerFilter::Any());
}

std::optional<Via> ViaCalls::FindViaInBox(const PickWindow& window, ViaId after) {
  return AskVia(binding_, kViaOp24, after, window);
}

Walk<Via> ViaCalls::Vias(FlagTest test) {
  // The search starts behind the id it is given, so the previous id is passed without adding one.
  // The lambda keeps `this`, so the walk must not outlive this object.
  return Walk<Via>([this, test](const Via* previous) {
    return NextViaFiltered(previous ? previous->id : ViaId(), test);
  });
}

Walk<Via> ViaCalls::ViasOnLayer(Layer layer) {
  return Walk<Via>([this, layer](const Via* previous) {
    return NextViaOnLayer(previous ? previous->id : ViaId(), layer);
  });
}

int ViaCalls::CountVias(PageId page) {
  ViaOp(binding_, kViaOp10, page);
  return binding_.record().field1;
}

PadSizes ViaCalls::GetViaDefaults() {
  ViaOp(binding_, kGetViaDefaults, kBoardPage);
  const RecordResult& record = binding_.record();
  // The fields do not follow the order of the members: the component mask is field1 and the
  // component layer field2. Designated initializers must keep the order in which PadSizes declares
  // its members, so match by name when changing this.
  return {.component_layer = record.field2,
          .component_mask = record.field1,
          .solder_layer = record.field3,
          .solder_mask = record.field4,
          .middle_layers = record.field5,
          .hole = record.field8,
          .hole_category = record.field7};
}

void ViaCalls::SetViaDefaults(const PadSizes& sizes) {
  // The order sent differs from the order in the record: the middle layers go third here but come
  // back in field5. All seven values are sent each time, so to change one, start from
  // GetViaDefaults and alter that member.
  ViaOp(binding_, kSetViaDefaults, sizes.component_mask, sizes.component_layer, sizes.middle_layers,
        sizes.solder_layer, sizes.solder_mask, sizes.hole, sizes.hole_category);
}

bool ViaCalls::DrawVia(ViaId via) { return ViaOp(binding_, kDrawVia, via); }

bool ViaCalls::PlotVia(ViaId via) { return ViaOp(binding_, kViaOp41, via); }

void ViaCalls::DrawAllVias(PageId page) { ViaOp(binding_, kViaOp42, page); }

}  // namespace etchwork
