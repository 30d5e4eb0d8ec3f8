/*
 * Tells whether a pad still wants a stringer, measures its copper, and gathers the copper around
 * it into one named symbol that trial boxes are tested against. CollectHindrances clears the
 * previous symbol, then sends pins, vias, component elements, copper areas, texts and traces
 * through one Collector, whose failure flag ends the gathering once something cannot be stored.
 * Lines and arcs go in as outline shapes, pads and vias as plain squares or circles. IsBlocked
 * reads the finished symbol, so it has to be called before the next gathering replaces it.
 */
#include "editing/stringers/hindrances.h"

#include <cmath>
#include <vector>

#include "platform/numbers.h"

namespace etchwork::editing::stringers {
namespace {

// The selector of the copper that stands in the way: all but attribute texts.
constexpr int kCopperElements = kDrawnElements;

// Gathers copper into the hindrance symbol, around one window.
class Collector {
 public:
  Collector(Kernel& kernel, SymbolId symbol, const PickWindow& window)
      : kernel_(kernel), symbol_(symbol), window_(window) {}

  // After one failure ok_ stays false and the kernel is not asked again, so callers may go on
  // adding and look at ok() afterwards.
  bool Add(const SymbolElement& element) {
    ok_ = ok_ && kernel_.AddSymbolElement(symbol_, element).has_value();
    return ok_;
  }

  // An element that a search of the window gave back, by the edges of its copper. Kinds that
  // are no copper shape are passed over.
  bool AddFound(const SymbolElement& element) {
    if (!IsNear(element)) return ok_;
    switch (element.kind) {
      case ElementKind::kRectangle:
      case ElementKind::kText:
        return Add(element);
      case ElementKind::kLine:
        return AddLineOutline(element);
      case ElementKind::kArc:
        return AddArcOutline(element);
      case ElementKind::kCircle:
        return AddRing(element);
    }
    return ok_;
  }

  // Round or square, on the routing layer.
  bool AddPad(Point at, int size, bool square, Layer layer) {
    // A pad without a size adds nothing and is no failure. A size of 50 gives a half of 25: a
    // square of side 50 that starts 25 before the centre, or a circle of radius 25.
    if (size <= 0) return ok_;
    const int half = Round(size / 2.0);
    if (square)
      return Add(SymbolElement::MakeRectangle(at - Point{half, half}, {size, size}, layer, 0));
    return Add(SymbolElement::MakeCircle(at, half, layer, 0));
  }

  bool AddLineOutline(const SymbolElement& line) { return AddAll(LineOutline(line)); }
  bool AddArcOutline(const SymbolElement& arc) { return AddAll(ArcOutline(arc)); }

  // A ring of copper is taken whole, up to its outer edge.
  bool AddRing(const SymbolElement& circle) {
    // A radius of 40 with a width of 10 gives 45. The sign is dropped first; without that, a
    // stored -40 would come out as -35.
    const int radius = std::abs(circle.radius) + Round(circle.width / 2.0);
    return Add(SymbolElement::MakeCircle(circle.at, radius, circle.layer, 1));
  }

  // A line of no length is still a dot of copper as wide as the line.
  bool IsNear(const SymbolElement& element) const {
    if (element.kind == ElementKind::kLine && element.at == element.to) {
      const int radius = Round(element.width / 2.0);
      return HindranceHit(SymbolElement::MakeCircle(element.at, radius, element.layer, 0), window_);
    }
    return HindranceHit(element, window_);
  }

  void Fail() { ok_ = false; }
  bool ok() const { return ok_; }
  const PickWindow& window() const { return window_; }

 private:
  bool AddAll(const std::vector<SymbolElement>& shapes) {
    for (const SymbolElement& shape : shapes) Add(shape);
    return ok_;
  }

  Kernel& kernel_;
  SymbolId symbol_;
  PickWindow window_;
  bool ok_ = true;
};

// The size that a pin takes up, and whether that size is square.
struct PinExtent {
  int size = 0;
  bool square = false;
};

// Picks the largest of the sizes that count, together with the square bit of that very size. The
// hole has no such bit and so is round. With a hole of 30, a component layer size of 50 and a
// routing layer size of 60 whose square bit is set, the answer is 60 and square. An end via brings
// in the middle and solder layers in place of the routing layer.
PinExtent PinHindrance(const PadRecord& pin, Layer routing_layer, bool end_via) {
  struct Candidate {
    int size;
    int square_bit;
  };
  std::vector<Candidate> candidates = {{pin.sizes.hole, 0},
                                       {pin.sizes.component_layer, kSquareComponentLayer}};
  if (end_via) {
    candidates.push_back({pin.sizes.middle_layers, kSquareMiddleLayers});
    candidates.push_back({pin.sizes.solder_layer, kSquareSolderLayer});
  } else {
    candidates.push_back({pin.sizes.On(routing_layer), SquareBit(routing_layer)});
  }
  Candidate largest = candidates.front();
  for (const Candidate& candidate : candidates) {
    if (candidate.size > largest.size) largest = candidate;
  }
  return {largest.size, (largest.square_bit & pin.shape) != 0};
}

void CollectPins(Kernel& kernel, Collector& collector, const StringerPad& routed, Layer layer,
                 bool end_via) {
  for (const Component& component : kernel.Components()) {
    PinId from{component.id, 1};
    while (collector.ok()) {
      const auto pin = kernel.NextPinInWindow(from, collector.window());
      if (!pin) break;
      // Moved on before the routed pin is passed over; otherwise the search would find that pin
      // again without end.
      from.number = pin->number + 1;
      if (PinId{component.id, pin->number} == routed.pin) continue;
      const PinExtent extent = PinHindrance(*pin, layer, end_via);
      collector.AddPad(pin->at, extent.size, extent.square, layer);
    }
  }
}

void CollectVias(StringerRouter& router, Collector& collector) {
  const int size = router.ViaHindranceSize();
  ViaId after;
  while (collector.ok()) {
    const auto via = router.kernel.FindViaInBox(collector.window(), after);
    if (!via) break;
    after = via->id;
    collector.AddPad(via->at, size, false, router.settings.layer);
  }
}

// The elements of a symbol, placed so, that meet the window; `left_out` gives those to pass over.
template <typename Filter>
void CollectElements(Kernel& kernel, Collector& collector, SymbolId symbol,
                     const Placement& placement, Filter left_out) {
  int start = 0;
  while (collector.ok()) {
    const auto element =
        kernel.PickPlacedElement(symbol, start, placement, kCopperElements, collector.window());
    if (!element) break;
    start = element->index + 1;
    if (!left_out(*element)) collector.AddFound(*element);
  }
}

void CollectComponentElements(Kernel& kernel, Collector& collector, const StringerPad& routed) {
  for (const Component& component : kernel.Components()) {
    const auto placement = kernel.GetComponentPlacement(component.id);
    if (!placement || !component.symbol) continue;
    const bool is_routed = component.id == routed.pin.component;
    CollectElements(kernel, collector, component.symbol, *placement,
                    [&](const SymbolElement& element) {
                      // Conductors are linked to their pin by its negative number, the same link
                      // that PadOutline follows. Those of the routed pad are its own copper and
                      // must not block its stringer.
                      return is_routed && element.link == -routed.pin.number;
                    });
  }
}

void CollectCopperAreas(Kernel& kernel, Collector& collector) {
  for (const SymbolId area : kCopperAreas) {
    if (!kernel.GetSymbol(area)) continue;
    CollectElements(kernel, collector, area, {}, [](const SymbolElement&) { return false; });
  }
}

void CollectTexts(Kernel& kernel, Collector& collector, Layer layer, bool end_via) {
  TextHandle from;
  while (collector.ok()) {
    const auto found = kernel.PickText(collector.window(), kTextShown, from);
    if (!found) break;
    from = found->Next();
    const auto text = kernel.GetText(found->handle);
    // An end via can meet copper on other layers, so with one the texts of other layers count too;
    // without one only the routing layer matters.
    if (!text || (!end_via && text->style.layer != layer)) continue;
    collector.Add(SymbolElement::MakeText(text->at, text->text, text->style.layer, text->style.size,
                                          text->style.rotation));
  }
}

// Each segment is tried against the window as a line of the scratch symbol.
bool CollectTraces(Kernel& kernel, Collector& collector, Layer layer, bool end_via) {
  // Clears away a symbol left over under this id, so that the new one starts empty.
  kernel.DeleteSymbol(kScratchTraceSymbol);
  if (!kernel.CreateSymbol("", kScratchTraceSymbol)) return false;
  const Box window = collector.window().AsBox();
  for (const Trace& trace : kernel.Traces()) {
    for (const TraceSegment& segment : kernel.TraceSegments(trace.id)) {
      // Leaves this trace only. The outer loop runs on, but each later trace stops here at its
      // first segment, and the scratch symbol is still deleted below.
      if (!collector.ok()) break;
      if (!end_via && segment.from.layer != layer) continue;
      // A segment whose box misses the window cannot meet it.
      if (!Box::Spanning(segment.from.at, segment.to.at).Meets(window)) continue;
      const auto index = kernel.AddSymbolElement(
          kScratchTraceSymbol, SymbolElement::MakeLine(segment.from.at, segment.to.at,
                                                       segment.from.layer, segment.from.width));
      if (!index) {
        collector.Fail();
        break;
      }
      const auto found =
          kernel.PickPlacedElement(kScratchTraceSymbol, 0, {}, kCopperElements, collector.window());
      if (found) collector.AddFound(*found);
      // Taken out again, so that the search from index 0 has just one segment to find.
      kernel.DeleteSymbolElement(kScratchTraceSymbol, *index);
    }
  }
  kernel.DeleteSymbol(kScratchTraceSymbol);
  return collector.ok();
}

}  // namespace

bool PadConnected(Kernel& kernel, PinId pin) {
  return kernel.FindTraceAt(Anchor::On(pin)).has_value();
}

std::optional<StringerPad> ReadPad(Kernel& kernel, PinId pin, Layer routing_layer) {
  const auto pad = kernel.GetComponentPin(pin);
  const auto component = kernel.GetComponent(pin.component);
  const auto placement = kernel.GetComponentPlacement(pin.component);
  if (!pad || !component || !placement) return std::nullopt;
  // When routing on the solder layer, a mirrored component gives true != true, so its pad is on
  // the routing side; an unmirrored one gives false != true and counts as on the other side.
  const bool on_solder_side = placement->mirrored;
  return StringerPad{
      .pin = pin,
      .pad = *pad,
      .placement = *placement,
      .symbol = component->symbol,
      .drilled = pad->sizes.hole != 0,
      .on_other_side = on_solder_side != (routing_layer == Layer::kSolder),
      .connected = PadConnected(kernel, pin),
  };
}

// Starts from a square around the pin as wide as its pad, then grows by the pad's conductors. For
// a pad of size 40 at (0, 0), a conductor from there to (100, 0) that is 20 wide stretches the box
// to run from (-20, -20) to (110, 20).
Box PadOutline(Kernel& kernel, const StringerPad& pad, Layer routing_layer) {
  const int half = Round(pad.pad.sizes.On(routing_layer) / 2.0);
  Box outline{pad.pad.at - Point{half, half}, pad.pad.at + Point{half, half}};
  for (const SymbolElement& stored :
       kernel.LinkedElements(pad.symbol, kBodyElements, -pad.pin.number)) {
    const SymbolElement element = Placed(stored, pad.placement);
    if (element.layer != routing_layer) continue;
    if (element.kind == ElementKind::kLine) {
      const Point along = element.to - element.at;
      const double length = std::hypot(along.x, along.y);
      Point push;
      // A line of no length has no direction; its push stays zero, and the division by zero is
      // avoided.
      if (length > 0) {
        const double half_width = element.width / 2.0;
        push = {Round(along.x * half_width / length), Round(along.y * half_width / length)};
      }
      outline = outline.Joined(element.at - push).Joined(element.to + push);
    } else if (element.kind == ElementKind::kRectangle) {
      outline = outline.Joined(element.AsBox());
    }
  }
  return outline;
}

Direction PadDirection(Kernel& kernel, const StringerPad& pad, const Box& outline) {
  return OutwardDirection(kernel.GetPadBox(pad.symbol, pad.placement), pad.pad.at, outline);
}

std::optional<SymbolId> CollectHindrances(StringerRouter& router, const StringerPad& pad,
                                          const Box& outline, const StringerLimits& limits) {
  Kernel& kernel = router.kernel;
  const StringerSettings& settings = router.settings;
  // Far enough for the longest stringer on whichever side it is tried. With a greatest length of
  // 100 and a margin of 20, the window extends 120 beyond the outline on each side.
  const int reach = settings.greatest_length + limits.margin;
  const Box area = outline.Grown(reach);
  kernel.DrawBox(area.least, area.Size());
  // Half the size is rounded up, so a width of 101 gives a reach of 51 and the window does not
  // fall short.
  const PickWindow window{outline.Centre(), {(area.Width() + 1) / 2, (area.Height() + 1) / 2}};

  // Has to come before the creation, because it deletes by name and would take the new symbol too.
  DeleteHindrances(kernel);
  const auto symbol = kernel.CreateSymbol(kHindranceSymbolName);
  if (!symbol) return std::nullopt;
  router.dialogue.ShowMessage("Processing hindrances");

  Collector collector(kernel, *symbol, window);
  CollectPins(kernel, collector, pad, settings.layer, settings.end_via);
  CollectVias(router, collector);
  CollectComponentElements(kernel, collector, pad);
  CollectCopperAreas(kernel, collector);
  CollectTexts(kernel, collector, settings.layer, settings.end_via);
  if (!collector.ok() || !CollectTraces(kernel, collector, settings.layer, settings.end_via)) {
    return std::nullopt;
  }
  kernel.DrawSymbolElements(*symbol, kCopperElements);
  return symbol;
}

void DeleteHindrances(Kernel& kernel) {
  while (const auto old = kernel.FindSymbol(kHindranceSymbolName)) {
    // A symbol that cannot be deleted would be found again for ever.
    if (!kernel.DeleteSymbol(old->id)) break;
  }
}

bool IsBlocked(Kernel& kernel, SymbolId hindrances, const PickWindow& box) {
  kernel.DrawBox(box.centre - box.reach, box.reach * 2);
  int start = 0;
  // The pick yields candidates and HindranceHit decides. Each miss moves the start past that
  // element, and a symbol without elements blocks nothing.
  while (const auto element =
             kernel.PickPlacedElement(hindrances, start, {}, kCopperElements, box)) {
    if (HindranceHit(*element, box)) return true;
    start = element->index + 1;
  }
  return false;
}

}  // namespace etchwork::editing::stringers
