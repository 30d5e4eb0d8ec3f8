/*
 * Turns the copper of one layer into pads and segments, each with a net number. Copper in a net
 * carries the number of that net, and copper without one gets a made-up negative number, shared by
 * the pieces that belong together. CollectTraces notes the vias it meets, so CollectFreeVias must
 * run after it. Pads and segments pass through AddPad and AddSegment, which drop what lies outside
 * the window; text boxes are tested whole and stored directly.
 */
#include "check/front_end/collector.h"

#include <algorithm>

#include "check/front_end/element_shapes.h"

namespace etchwork::check {
namespace {

// A hole takes its room on every layer, whether it has a pad there or not.
int ViaSizeForLayer(const PadSizes& sizes, Layer layer) {
  return std::max(sizes.On(layer), sizes.hole);
}

int PadSizeOn(const PadRecord& pad, Layer layer) {
  const int size = pad.sizes.On(layer);
  // A pad smaller than its hole counts as the round hole, even if it is square. Otherwise the sign
  // carries the shape: a square pad of 60 goes out as -60.
  if (size < pad.sizes.hole) return pad.sizes.hole;
  return pad.IsSquareOn(layer) ? -size : size;
}

}  // namespace

NetId NetOfPin(Kernel& kernel, PinId pin) {
  const auto node = kernel.FindPadNet(pin);
  return node ? node->net : NetId();
}

NetId NetOfPlane(Kernel& kernel, SymbolId plane) {
  const auto name = kernel.FindSymbolElement(plane, 0, kAttributeText, kNameTextLink);
  // Without a name text, or with a name that no net bears, the area has no net, and NetNumber
  // makes up a number for it.
  if (!name || name->kind != ElementKind::kText) return {};
  const auto net = kernel.FindNet(name->text);
  return net ? net->id : NetId();
}

// Arcs may stray by half the smaller of the two trace clearances, whether those tests are on or
// not: 8 and 12 give 4. Loaded clearances are at least 2, which keeps the tolerance at 1 or more,
// as ArcToChords needs.
Collector::Collector(Kernel& kernel, const CheckSettings& settings, Layer layer)
    : kernel_(kernel),
      window_(settings.window),
      layer_(layer),
      arc_tolerance_(std::min(settings.trace_trace.clearance, settings.trace_pad.clearance) / 2.0),
      via_size_(ViaSizeForLayer(kernel.GetViaDefaults(), layer)) {}

void Collector::CollectPads() {
  for (const Component& part : kernel_.Components()) {
    const std::vector<SymbolElement> conductors = ConductorsOf(part);
    for (const PadRecord& pad : kernel_.ComponentPins(part.id)) {
      // The number is fetched once for each pad, so that a pin in no net shares its made-up number
      // with the conductors linked to it.
      const int net = NetNumber(NetOfPin(kernel_, {part.id, pad.number}));
      AddPad({PadSizeOn(pad, layer_), net, pad.at});
      for (const SymbolElement& conductor : conductors) {
        // A conductor with link -3 belongs to pad 3. Links of 0 and above are left to
        // CollectFreeConductors.
        if (conductor.link == -pad.number) AddElement(conductor, net);
      }
    }
  }
}

void Collector::CollectTraces() {
  for (const Trace& trace : kernel_.Traces()) {
    const int net = NetNumber(trace.net);
    std::optional<TracePoint> start;
    for (const TracePoint& point : kernel_.TracePoints(trace.id)) {
      // Only points with successive indexes are joined; after a gap, as from 4 to 6, the trace
      // starts afresh without a segment between them.
      const bool joined = start && start->index + 1 == point.index;
      // Layer and width come from the point at which a segment starts, not from the one where it
      // ends.
      if (joined && start->layer == layer_) AddSegment({start->width, net, {start->at, point.at}});
      // This does not ask for the layer of the trace, because the hole of a via takes room on all
      // of them.
      if (point.kind == PointKind::kVia) CollectTraceVia(point, net);
      start = point;
    }
  }
}

void Collector::CollectFreeVias() {
  for (const Via& via : kernel_.ViasOnLayer(layer_)) {
    // Each free via gets a number of its own, as nothing connects it to other copper.
    if (!vias_on_traces_.contains(via.id)) AddPad({via_size_, FreshNetNumber(), via.at});
  }
}

void Collector::CollectPlanes() {
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    const SymbolId plane = CopperAreaSymbol(area);
    // One number serves the whole area, so the shapes of an unnamed one still count as connected.
    if (kernel_.GetSymbol(plane)) CollectSymbolShapes(plane, NetNumber(NetOfPlane(kernel_, plane)));
  }
}

void Collector::CollectFreeConductors() {
  for (const Component& part : kernel_.Components()) {
    const std::vector<SymbolElement> conductors = ConductorsOf(part);
    std::set<int> groups;
    for (const SymbolElement& opener : conductors) {
      // Negative links belong to pads. The first element with a new link opens a group and takes
      // in all that share the link: links 0, 2, 0 and -1 make two groups, one of both 0s and one
      // of the 2.
      if (opener.link < 0 || !groups.insert(opener.link).second) continue;
      const int net = FreshNetNumber();
      for (const SymbolElement& member : conductors) {
        if (member.link == opener.link) AddElement(member, net);
      }
    }
  }
}

void Collector::CollectTextBoxes() {
  // All text boxes of the layer share this number, so they count as one net among themselves.
  const int net = FreshNetNumber();
  for (const FreeText& text : kernel_.Texts()) {
    const auto& [layer, size, rotation] = text.style;
    if (layer != layer_) continue;

    const int length = static_cast<int>(text.text.size());
    const Point far = text.at + kernel_.MeasureText(rotation, size, IsSolderSide(layer), length);
    // The diagonal stands for the whole box, since SegmentInWindow tests the box of a segment. The
    // four sides are therefore kept or dropped together.
    if (!window_.SegmentInWindow({text.at, far})) continue;

    const int stroke = kernel_.GetParameter(ParamTextStroke(size));
    const Point across{far.x, text.at.y};
    const Point up{text.at.x, far.y};
    const Segment sides[] = {{text.at, across}, {text.at, up}, {up, far}, {across, far}};
    for (const Segment& side : sides) copper_.traces.push_back({stroke, net, side});
  }
}

// A via has the net of the first trace that reaches it.
void Collector::CollectTraceVia(const TracePoint& point, int net) {
  const auto stored = kernel_.GetTracePoint(point.trace, point.index);
  // The via is noted before AddPad applies the window, so one that lies outside is not taken for a
  // free via later. A second trace that reaches it adds nothing.
  if (stored && vias_on_traces_.insert(stored->anchor.Via()).second) {
    AddPad({via_size_, net, point.at});
  }
}

void Collector::CollectSymbolShapes(SymbolId symbol, int net) {
  for (const SymbolElement& element : kernel_.PlacedElements(symbol, {}, kDrawnElements)) {
    if (element.layer == layer_) AddElement(element, net);
  }
}

void Collector::AddPad(const CheckPad& pad) {
  // Size 0 means no copper here. The test must not be for sizes above 0, as square pads are
  // negative.
  if (pad.size != 0 && window_.PointInWindow(pad.at)) copper_.pads.push_back(pad);
}

// A segment without a length is still a disc of copper, as long as it has a width.
void Collector::AddSegment(const CheckTrace& trace) {
  const auto& [from, to] = trace.line;
  // SegmentInWindow refuses equal ends, even with the window off, so a disc has to be tested as a
  // point.
  const bool kept = from == to ? trace.width != 0 && window_.PointInWindow(from)
                               : window_.SegmentInWindow(trace.line);
  if (kept) copper_.traces.push_back(trace);
}

// Texts are left out.
void Collector::AddElement(const SymbolElement& element, int net) {
  if (element.kind == ElementKind::kArc || element.kind == ElementKind::kCircle) {
    for (const Segment& chord : ArcToChords(element.AsArc(), arc_tolerance_)) {
      AddSegment({element.width, net, chord});
    }
  } else if (const auto shape = StraightShape(element)) {
    AddSegment({shape->width, net, shape->line});
  }
}

std::vector<SymbolElement> Collector::ConductorsOf(const Component& part) {
  const auto placement = kernel_.GetComponentPlacement(part.id);
  // A part without a placement has no conductors to offer, and its callers simply find nothing to
  // add.
  if (!placement) return {};
  auto elements = kernel_.PlacedElements(part.symbol, *placement, kDrawnElements).ToVector();
  std::erase_if(elements, [this](const SymbolElement& element) { return element.layer != layer_; });
  return elements;
}

// Without a net, each call gives another number, so callers must ask once for a group of connected
// copper and pass the result on.
int Collector::NetNumber(NetId net) { return net ? net.number() : FreshNetNumber(); }

// Counts down from -1, and starts again rather than wrap round into the numbers of real nets.
int Collector::FreshNetNumber() { return -1 - fresh_number_count_++ % -kLeastWord; }

}  // namespace etchwork::check
