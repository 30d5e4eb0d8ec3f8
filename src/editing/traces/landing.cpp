/*
 * Finds what a trace point would meet at a place and returns the anchor, exact position and net
 * for it. ClassifyPlace asks in a fixed order, via, pin, bend point, segment, and falls back to
 * the bare board, so it always has an answer. The helpers on pads and nets serve this search and
 * other editing commands alike. An empty net stands for "none found" throughout.
 */
#include "editing/traces/landing.h"

#include <algorithm>

#include "platform/number_text.h"

namespace etchwork::editing::traces {
namespace {

std::optional<Landing> LandOnVia(Kernel& kernel, const PickWindow& window,
                                 std::span<const ViaId> moving) {
  auto via = kernel.FindViaInBox(window);
  // A via that is being dragged lies under the cursor itself. The search goes on after its id, or
  // the drag would land on what it carries.
  while (via && std::ranges::count(moving, via->id) != 0)
    via = kernel.FindViaInBox(window, via->id);
  if (!via) return std::nullopt;
  return Landing{.anchor = Anchor::On(via->id),
                 .at = via->at,
                 .net = NetOfVia(kernel, via->id),
                 .name = "VIA"};
}

// A negative layer number stands for no particular layer, so any pin will do.
bool Reaches(Kernel& kernel, PinId pin, LayerFilter layer) {
  return layer.number() < 0 || HasPadOn(kernel, pin, LayerOf(layer.number()));
}

std::optional<Landing> LandOnPin(Kernel& kernel, const PickWindow& window, LayerFilter layer) {
  auto hit = kernel.NextPinAt(window);
  while (hit && !Reaches(kernel, hit->pin, layer)) {
    // Resumes at the next pin number; starting from the same one would return the same pin for
    // ever.
    hit = kernel.NextPinAt(window, {hit->pin.component, hit->pin.number + 1});
  }
  if (!hit) return std::nullopt;

  const auto node = kernel.FindPadNet(hit->pin);
  return Landing{.anchor = Anchor::On(hit->pin),
                 .at = hit->at,
                 .net = node ? node->net : NetId(),
                 .name = hit->component_name + "," + NumberText(hit->pin.number)};
}

// A bend point beats the segments that meet in it, and the landing moves onto it. On a segment the
// place stays as given and `crossed` names the trace.
Landing LandOnBoard(Kernel& kernel, Point at, LayerFilter layer) {
  if (const auto point = kernel.PickBendPoint(at, layer)) {
    return {
        .anchor = Anchor::At(point->at), .at = point->at, .net = NetOfTrace(kernel, point->trace)};
  }
  const auto segment = kernel.PickSegment(at, layer);
  if (!segment) return {.anchor = Anchor::At(at), .at = at};
  return {.anchor = Anchor::At(at),
          .at = at,
          .net = NetOfTrace(kernel, segment->trace),
          .crossed = segment->trace};
}

// A pad may also be drawn, as elements of the symbol that are linked to it.
bool HasDrawnPadOn(Kernel& kernel, PinId pin, Layer layer) {
  const auto component = kernel.GetComponent(pin.component);
  const auto placement = kernel.GetComponentPlacement(pin.component);
  if (!component || !placement) return false;

  // Symbols are stored unmirrored, so for a mirrored component the layer is flipped before it is
  // compared.
  const Layer in_symbol = placement->mirrored ? Mirrored(layer) : layer;
  for (const auto& element :
       kernel.LinkedElements(component->symbol, kDrawnElements, -pin.number)) {
    if (element.layer == in_symbol) return true;
  }
  return false;
}

}  // namespace

Landing ClassifyPlace(Kernel& kernel, const PickWindow& window, LayerFilter layer,
                      std::span<const ViaId> moving) {
  if (const auto via = LandOnVia(kernel, window, moving)) return *via;
  if (const auto pin = LandOnPin(kernel, window, layer)) return *pin;
  return LandOnBoard(kernel, window.centre, layer);
}

bool HasPadOn(Kernel& kernel, PinId pin, Layer layer) {
  const auto pad = kernel.GetComponentPin(pin);
  if (!pad || IsPrintLayer(layer)) return false;
  // A hole goes through the board, so it gives the pin a pad on every layer that got past the
  // print check. The search through the symbol is the costliest test and comes last.
  return pad->sizes.hole != 0 || pad->sizes.On(layer) != 0 || HasDrawnPadOn(kernel, pin, layer);
}

NetId NetOfTrace(Kernel& kernel, TraceId trace) {
  return kernel.GetTrace(trace).value_or(Trace{}).net;
}

// A via's net is taken from a trace fastened to it; with no such trace the result is empty.
NetId NetOfVia(Kernel& kernel, ViaId via) {
  const auto point = kernel.FindTraceAt(Anchor::On(via));
  return point ? NetOfTrace(kernel, point->trace) : NetId();
}

}  // namespace etchwork::editing::traces
