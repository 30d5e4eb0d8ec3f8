/*
 * Looks for the copper under the cursor and turns it into a measurement item. The finders run in a
 * fixed order: via, pad, trace segment, copper area, component conductor; the first that finds
 * something decides. Each also works out the net, with 0 for none, which later tells whether both
 * items belong together. Elements on print layers are passed over.
 */
#include "check/measure/picking.h"

#include <string_view>

#include "check/front_end/collector.h"
#include "modules/element_hits.h"

namespace etchwork::check {
namespace {

using enum ElementKind;

using LayerSizes = std::array<int, kLayerCount>;

// Print layers keep size 0.
LayerSizes SizesOf(const PadSizes& pad) {
  LayerSizes sizes{};
  for (const Layer layer : kAllLayers) {
    if (!IsPrintLayer(layer)) sizes[LayerNumber(layer)] = pad.On(layer);
  }
  return sizes;
}

int NumberOf(NetId net) { return net ? net.number() : 0; }

std::optional<MeasurementItem> PickVia(Kernel& kernel, const PickWindow& window) {
  const auto via = kernel.FindViaInBox(window);
  if (!via) return std::nullopt;
  int net = 0;
  // A via's net is that of a trace with a point anchored on it. Without such a trace, or if it
  // cannot be read, the net stays 0.
  if (const auto point = kernel.FindTraceAt(Anchor::On(via->id))) {
    if (const auto trace = kernel.GetTrace(point->trace)) net = NumberOf(trace->net);
  }
  // The sizes come from the kernel's via defaults, not from the via that was found.
  return PadItem(via->at, SizesOf(kernel.GetViaDefaults()), net);
}

std::optional<MeasurementItem> PickPad(Kernel& kernel, const PickWindow& window) {
  const auto hit = kernel.PickComponent(window);
  if (!hit) return std::nullopt;
  const auto pad = kernel.GetComponentPin(hit->pin);
  // If the pin cannot be read, the sizes are 0 and the distance is taken from the pad's centre.
  const LayerSizes sizes = pad ? SizesOf(pad->sizes) : LayerSizes{};
  return PadItem(hit->at, sizes, NumberOf(NetOfPin(kernel, hit->pin)));
}

std::optional<MeasurementItem> PickTraceSegment(Kernel& kernel, Point cursor) {
  const auto hit = kernel.PickSegment(cursor, LayerFilter::Any());
  if (!hit) return std::nullopt;
  const auto trace = kernel.GetTrace(hit->trace);
  const auto second = kernel.NextTracePoint(hit->trace, hit->second_point);
  const auto first = kernel.NextTracePoint(hit->trace, hit->FirstPoint());
  if (!trace || !second || !first) return std::nullopt;
  // Width and layer of the segment are read from its first point, while the rubber band starts at
  // the second.
  return SegmentItem(ItemKind::kTraceItem, second->at, first->at, first->width, first->layer,
                     NumberOf(trace->net));
}

// The first conductor near the cursor that passes the editors' fine test.
std::optional<SymbolElement> PickSymbolElement(Kernel& kernel, SymbolId symbol,
                                               const Placement& placement, Point cursor,
                                               int tolerance) {
  const PickWindow window = PickWindow::Around(cursor, tolerance);
  int start = 0;
  while (auto element =
             kernel.PickPlacedElement(symbol, start, placement, kDrawnElements, window)) {
    // Goes on behind this element in the next round. Without the step, an element that is skipped
    // or fails the fine test would be found again without end.
    start = element->index + 1;
    // Print is not copper, so the search continues to what may lie beneath it.
    if (IsPrintLayer(element->layer)) continue;
    if (IsHit(*element, cursor, tolerance)) return element;
  }
  return std::nullopt;
}

MeasurementItem LineItem(const SymbolElement& line, int net) {
  return SegmentItem(ItemKind::kConductorLine, line.at, line.to, line.width, line.layer, net);
}

// The first side within reach of the cursor, as a line without width: left, bottom, right, top.
std::optional<MeasurementItem> RectangleSideItem(const SymbolElement& rectangle, Point cursor,
                                                 int tolerance, int net) {
  const Point corner = rectangle.at;
  const Point far = corner + rectangle.extent;
  const Point above{corner.x, far.y};
  const Point beside{far.x, corner.y};
  const Segment sides[] = {{corner, above}, {corner, beside}, {beside, far}, {above, far}};
  // The order settles a corner, where two sides are within reach: near the starting corner the
  // left side wins. The width is 0 because a side is the edge of the copper itself.
  for (const Segment& side : sides) {
    if (DistanceToLine(cursor, side) > tolerance) continue;
    return SegmentItem(ItemKind::kRectangleSide, side.from, side.to, 0, rectangle.layer, net);
  }
  return std::nullopt;
}

// Nothing inside when the copper areas have no item here; an empty item when the pick failed.
std::optional<std::optional<MeasurementItem>> PickPlaneConductor(Kernel& kernel, Point cursor,
                                                                 int tolerance) {
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    const SymbolId plane = CopperAreaSymbol(area);
    if (!kernel.GetSymbol(plane)) continue;
    // Just the first hit of an area is looked at, and the area's symbol is taken with a default
    // placement.
    const auto element = PickSymbolElement(kernel, plane, {}, cursor, tolerance);
    if (!element) continue;
    const int net = NumberOf(NetOfPlane(kernel, plane));
    switch (element->kind) {
      case kLine:
        return LineItem(*element, net);
      case kRectangle:
        // A cursor inside the rectangle but away from its sides gives an empty item, which still
        // fills the outer optional and so ends the whole pick.
        return RectangleSideItem(*element, cursor, tolerance, net);
      case kArc:
        return ArcItem(element->AsArc(), element->width, element->layer, net, cursor);
      default:
        // An element of another kind is ignored, and the search moves to the next area.
        break;
    }
  }
  return std::nullopt;
}

// The first component with a hit decides: a line or rectangle gives an item, and another kind ends
// the search with nothing.
std::optional<MeasurementItem> PickComponentConductor(Kernel& kernel, Point cursor, int tolerance) {
  for (const Component& part : kernel.Components()) {
    const auto placement = kernel.GetComponentPlacement(part.id);
    if (!placement) continue;
    const auto element = PickSymbolElement(kernel, part.symbol, *placement, cursor, tolerance);
    if (!element) continue;
    // A negative link holds the pin that the conductor belongs to: -3 means pin 3 of this
    // component. Other values give no net.
    const int net = element->link < 0 ? NumberOf(NetOfPin(kernel, {part.id, -element->link})) : 0;
    if (element->kind == kLine) return LineItem(*element, net);
    if (element->kind == kRectangle) return RectangleSideItem(*element, cursor, tolerance, net);
    return std::nullopt;
  }
  return std::nullopt;
}

// Kind is tested before is_point, because an arc is a point item too. Vias and pads keep the
// default kind and both read as a pad.
std::string_view PickedKindText(const MeasurementItem& item) {
  switch (item.kind) {
    case ItemKind::kConductorLine:
      return "CONDUCTOR (LINE) SELECTED";
    case ItemKind::kRectangleSide:
      return "CONDUCTOR (SOLID RECT.) SELECTED";
    case ItemKind::kConductorArc:
      return "CONDUCTOR (ARC) SELECTED";
    case ItemKind::kTraceItem:
      break;
  }
  return item.is_point ? "PAD SELECTED" : "TRACE SEGMENT SELECTED";
}

}  // namespace

std::optional<MeasurementItem> PickMeasureItem(Kernel& kernel, Point cursor, int tolerance) {
  const PickWindow window = PickWindow::Around(cursor, tolerance);
  if (auto via = PickVia(kernel, window)) return via;
  if (auto pad = PickPad(kernel, window)) return pad;
  if (auto segment = PickTraceSegment(kernel, cursor)) return segment;
  // The outer optional tells whether an area was hit, the inner one whether an item came of it. A
  // hit without an item returns nothing here and does not go on to the components.
  if (auto plane = PickPlaneConductor(kernel, cursor, tolerance)) return *plane;
  return PickComponentConductor(kernel, cursor, tolerance);
}

void ShowPickedKind(Kernel& kernel, const MeasurementItem& item) {
  kernel.ShowStatusText(PickedKindText(item));
}

}  // namespace etchwork::check
