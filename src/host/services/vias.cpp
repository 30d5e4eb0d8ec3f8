// ViaOp: vias and their default sizes.
#include "kernel/codes/vias.h"

#include "host/board/flag_byte.h"
#include "host/scene/trace_shapes.h"
#include "host/services/drawing.h"
#include "host/services/services.h"

namespace etchwork::host {
namespace {

using enum ViaCode;

bool GiveVia(const Via* via, RecordResult& record) {
  // A null via fails before any field is written, so callers can pass the result of a lookup
  // straight in.
  if (!via) return false;

  record.id = record.next = record.index = record.next_index = via->id.number();
  record.field1 = via->at.x;
  record.field2 = via->at.y;
  record.flags = via->flags;
  record.field7 = via->tag;
  record.field11 = via->page.number();
  return true;
}

ShapeSource ViaSource(const Database& database, ViaId id) {
  // The shapes are made when the source is run, not here. The lambda holds the id and looks the
  // via up each time, so a via deleted in between yields nothing instead of a dangling pointer.
  // The database is held by reference and must outlive the source.
  return [&database, id](const DrawingStyle& style, const ShapeSink& sink) {
    if (const Via* via = database.vias.Find(id)) ViaShapes(database, *via, style, sink);
  };
}

bool DeleteVia(KernelState& state, ViaId id, RecordResult& record) {
  // Unmark must come first: after Delete the source would find no via and have no shapes to give.
  state.picture.Unmark(ViaSource(state.database, id), CurrentStyle(state));
  if (!state.database.vias.Delete(id)) return false;

  record.next = record.next_index = id.number();
  return true;
}

bool DrawVia(KernelState& state, ViaId id, const Call& call) {
  // Without this check an unknown id would count as success, since its source simply gives no
  // shapes.
  if (!state.database.vias.Find(id)) return false;

  DrawObject(state, call, ViaSource(state.database, id));
  return true;
}

bool DrawAllVias(KernelState& state, Call& call) {
  const Database& database = state.database;
  // The page comes from the call and need not be the current one. A page without vias still
  // succeeds.
  const auto page = call.Take<PageId>();
  DrawObject(state, call, [&database, page](const DrawingStyle& style, const ShapeSink& sink) {
    for (const Via* via : database.vias.OnPage(page)) ViaShapes(database, *via, style, sink);
  });
  return true;
}

bool SetAllViaFlags(ViaStore& vias, PageId page, FlagChange change) {
  for (const Via* via : vias.OnPage(page)) vias.ChangeFlags(via->id, change);
  return true;
}

// The order of the arguments is not that of the results.
bool SetViaDefaults(PadSizes& sizes, Call& call) {
  // Sent as 1 to 7, the numbers become component_mask 1, component_layer 2, middle_layers 3,
  // solder_layer 4, solder_mask 5, hole 6 and hole_category 7. GetViaDefaults then gives 4 in
  // field3, 5 in field4, 3 in field5, 7 in field7 and 6 in field8.
  for (int* size : {&sizes.component_mask, &sizes.component_layer, &sizes.middle_layers,
                    &sizes.solder_layer, &sizes.solder_mask, &sizes.hole, &sizes.hole_category}) {
    *size = LowByte(call.TakeNumber());
  }
  return true;
}

bool GetViaDefaults(const PadSizes& sizes, RecordResult& record) {
  record.field1 = sizes.component_mask;
  record.field2 = sizes.component_layer;
  record.field3 = sizes.solder_layer;
  record.field4 = sizes.solder_mask;
  record.field5 = sizes.middle_layers;
  record.field7 = sizes.hole_category;
  record.field8 = sizes.hole;
  return true;
}

// The codes whose first argument is a via, or the cursor of a walk.
bool ServeOneVia(KernelState& state, ViaCode code, ViaId id, Call& call) {
  ViaStore& vias = state.database.vias;
  const PageId page = state.database.pages.current();
  switch (code) {
    case kGetVia:
      return GiveVia(vias.Find(id), call.record);
    // The walks are given the current page, whereas kGetVia looks up its id without naming one.
    case kNextViaId:
    case kViaOp27:  // Every via is on every layer.
    case kViaOp28:
      return GiveVia(vias.Next(page, id), call.record);
    case kViaOp26:
      return GiveVia(vias.Next(page, id, call.TakeFlagTest()), call.record);
    case kViaOp24:
      return GiveVia(vias.NextInBox(page, id, call.TakeWindow().AsBox()), call.record);
    case kDeleteVia:
    case kViaOp12:
      return DeleteVia(state, id, call.record);
    case kViaOp17:
      return vias.Renumber(id, call.Take<ViaId>());
    case kViaOp60:
      return vias.Move(id, call.TakePoint());
    case kViaOp34:
      return vias.SetTag(id, call.TakeNumber());
    case kSetViaFlags:
      return vias.ChangeFlags(id, call.TakeFlagChange());
    case kDrawVia:
    case kViaOp41:
      return DrawVia(state, id, call);
    default:
      return false;
  }
}

}  // namespace

bool ServeViaOp(KernelState& state, Call& call) {
  ViaStore& vias = state.database.vias;
  const PageId page = state.database.pages.current();
  switch (const auto code = call.Take<ViaCode>()) {
    case kCreateVia:
      return GiveVia(vias.Create(call.TakePoint(), page), call.record);
    case kViaOp10:
      call.record.field1 = vias.Count(call.Take<PageId>());
      return true;
    case kViaOp32:
      return SetAllViaFlags(vias, page, call.TakeFlagChange());
    case kSetViaDefaults:
      return SetViaDefaults(state.database.via_defaults, call);
    case kGetViaDefaults:
      return GetViaDefaults(state.database.via_defaults, call.record);
    case kViaOp42:
      return DrawAllVias(state, call);
    default:
      // The via id is taken only here, because the codes above begin with other arguments or have
      // none. A code that ServeOneVia does not know has therefore used up one argument by the time
      // it is refused.
      return ServeOneVia(state, code, call.Take<ViaId>(), call);
  }
}

}  // namespace etchwork::host
