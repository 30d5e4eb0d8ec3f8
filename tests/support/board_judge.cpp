/*
 * Flattens the board into one list of copper pieces, then measures pairs of them to find faults,
 * the least gap and the connections still open. Pads, areas, loose copper, tracks and vias all
 * become a line or box with a radius, so one gap formula serves them all. The list is sorted from
 * left to right before judging, which lets the pair search stop early, and the position in it
 * identifies a piece from then on. Touching pieces of one net are merged into islands during the
 * pair search, so the open connections can be counted only after it.
 */
#include "support/board_judge.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>

#include "kernel/plane.h"

namespace etchwork {
namespace {

// Bits 2 to 13. The mask makes LayerBit give 0 for any other layer, and a piece with no layer bits
// shares none with another, so it is never judged against one.
constexpr int kAllCopperLayers = 0x3FFC;
constexpr int LayerBit(Layer layer) { return (1 << LayerNumber(layer)) & kAllCopperLayers; }

// Describe uses these values as indices into its names, so both must keep the same order.
enum class Kind { kPad, kArea, kTrack, kVia };

// All that lies within `radius` of the line or, if it is filled, of the box that the line spans.
struct Copper {
  Kind kind;
  NetId net;
  int layers;
  Segment line;
  double radius = 0;
  bool filled = false;
  PinId pin;

  bool IsRouted() const { return kind == Kind::kTrack || kind == Kind::kVia; }
  // The cast drops the fraction of the radius, and the added 1 makes up for it: a radius of 12.5
  // grows the box by 13. The box may be too large but never too small, so no touching pair is
  // missed.
  Box Extent() const { return line.AsBox().Grown(static_cast<int>(radius) + 1); }
};

std::array<Segment, 4> Sides(const Box& box) {
  const Point a{box.least.x, box.greatest.y};
  const Point b{box.greatest.x, box.least.y};
  return {{{box.least, a}, {a, box.greatest}, {box.greatest, b}, {b, box.least}}};
}

// Leaves out both radii; Gap subtracts them.
double DistanceToCore(const Segment& line, const Copper& copper) {
  if (!copper.filled) return Distance(line, copper.line);
  if (SegmentMeetsBox(line, copper.line.AsBox())) return 0;

  // This corner of the box lies on two of its sides, so it is a valid upper bound to start from.
  double least = Distance(line.from, copper.line.from);
  for (const Segment& side : Sides(copper.line.AsBox()))
    least = std::min(least, Distance(line, side));
  return least;
}

double Gap(const Copper& a, const Copper& b) {
  double distance = a.filled ? DistanceToCore(b.line, a) : DistanceToCore(a.line, b);
  // The diagonal of b alone is not enough, as it can miss a while a side of b runs into it.
  if (a.filled && b.filled) {
    for (const Segment& side : Sides(b.line.AsBox())) {
      distance = std::min(distance, DistanceToCore(side, a));
    }
  }
  return distance - a.radius - b.radius;
}

// The caller's copy brings kind, net and pin; only shape and layer are set here. Elements that are
// neither lines nor rectangles add nothing.
void AddElement(std::vector<Copper>& all, Copper copper, const SymbolElement& element) {
  copper.layers = LayerBit(element.layer);
  if (element.kind == ElementKind::kLine) {
    copper.line = {element.at, element.to};
    copper.radius = element.width / 2.0;
    all.push_back(copper);
  } else if (element.kind == ElementKind::kRectangle) {
    copper.line = {element.at, element.at + element.extent};
    copper.filled = true;
    all.push_back(copper);
  }
}

void AddPin(std::vector<Copper>& all, Kernel& kernel, const Component& component,
            const PadRecord& pad) {
  const PinId pin{component.id, pad.number};
  const auto node = kernel.FindPadNet(pin);
  const Copper bare{.kind = Kind::kPad, .net = node ? node->net : NetId(), .pin = pin};
  const auto add = [&](int layers, int size, bool square) {
    // A round pad is a point with a radius, a square one a box. Halving an odd size loses half a
    // unit, which the radius gives back: size 55 has corner 27 and radius 27.5 - 27 = 0.5.
    const Point corner = square ? Point{size / 2, size / 2} : Point{};
    if (size == 0) return;
    all.push_back({bare.kind,
                   bare.net,
                   layers,
                   {pad.at - corner, pad.at + corner},
                   size / 2.0 - corner.x,
                   square,
                   pin});
  };

  // The hole counts on every copper layer, so a foreign track is caught there even where the pin
  // has no pad.
  add(kAllCopperLayers, pad.sizes.hole, false);
  for (const Layer layer : {Layer::kComponent, Layer::kSolder}) {
    add(LayerBit(layer), pad.sizes.On(layer), pad.IsSquareOn(layer));
  }
  // A link of minus the pad number ties a body element to that pad, so it takes the pad's net.
  // AddLooseCopper takes the links from 0 up, and no element is added by both.
  for (const SymbolElement& element :
       kernel.LinkedElements(component.symbol, kBodyElements, -pad.number)) {
    AddElement(all, bare, Placed(element, *kernel.GetComponentPlacement(component.id)));
  }
}

void AddAreas(std::vector<Copper>& all, Kernel& kernel) {
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    const SymbolId symbol = CopperAreaSymbol(area);
    // An area gets its net through the name text stored with its symbol. Without a text, or with
    // one that names no net, it is copper of no net.
    const auto name = kernel.FindSymbolElement(symbol, 0, kAttributeText, kNameTextLink);
    const auto net = name ? kernel.FindNet(name->text) : std::nullopt;
    for (const SymbolElement& element : kernel.SymbolElements(symbol, kBodyElements)) {
      AddElement(all, {Kind::kArea, net ? net->id : NetId()}, element);
    }
  }
}

void AddTracesAndVias(std::vector<Copper>& all, Kernel& kernel) {
  // A via's net comes from the traces with a point anchored to it, so the traces must be read
  // first. A via that no trace uses gets the empty net from the map.
  std::map<ViaId, NetId> via_nets;
  for (const Trace& trace : kernel.Traces()) {
    const NetId net = kernel.GetNet(trace.net) ? trace.net : NetId();
    for (const auto& [from, to] : kernel.TraceSegments(trace.id)) {
      all.push_back({Kind::kTrack, net, LayerBit(from.layer), {from.at, to.at}, from.width / 2.0});
    }
    for (const StoredPoint& point : kernel.StoredPoints(trace.id)) {
      if (point.anchor.IsVia()) via_nets[point.anchor.Via()] = net;
    }
  }

  const PadSizes sizes = kernel.GetViaDefaults();
  // A via is one piece on all copper layers, so the larger of its two pad sizes is taken for each
  // of them.
  const double radius = std::max(sizes.component_layer, sizes.solder_layer) / 2.0;
  for (const Via& via : kernel.Vias()) {
    all.push_back({Kind::kVia, via_nets[via.id], kAllCopperLayers, {via.at, via.at}, radius});
  }
}

// Copper of a component that belongs to no pad, and texts on a copper layer, are of no net. A
// text is taken as the box it fills.
void AddLooseCopper(std::vector<Copper>& all, Kernel& kernel) {
  for (const Component& component : kernel.Components()) {
    const auto placement = kernel.GetComponentPlacement(component.id);
    if (!placement) continue;
    for (const SymbolElement& element :
         kernel.PlacedElements(component.symbol, *placement, kBodyElements)) {
      if (element.link >= 0 && LayerBit(element.layer) != 0) {
        AddElement(all, {Kind::kArea, NetId()}, element);
      }
    }
  }
  for (const FreeText& text : kernel.Texts()) {
    const auto& [layer, size, rotation] = text.style;
    if (LayerBit(layer) == 0) continue;
    const Point far = text.at + kernel.MeasureText(rotation, size, IsSolderSide(layer),
                                                   static_cast<int>(text.text.size()));
    all.push_back({Kind::kArea,
                   NetId(),
                   LayerBit(layer),
                   {text.at, far},
                   kernel.GetParameter(ParamTextStroke(size)) / 2.0,
                   true});
  }
}

// From left to right.
std::vector<Copper> ReadCopper(Kernel& kernel) {
  std::vector<Copper> all;
  for (const Component& component : kernel.Components()) {
    for (const PadRecord& pad : kernel.ComponentPins(component.id)) {
      AddPin(all, kernel, component, pad);
    }
  }
  AddAreas(all, kernel);
  AddLooseCopper(all, kernel);
  AddTracesAndVias(all, kernel);
  // Run relies on this order to end its inner loop.
  std::ranges::stable_sort(all, {}, [](const Copper& copper) { return copper.Extent().least.x; });
  return all;
}

std::string Describe(const Copper& copper) {
  constexpr const char* kNames[] = {"pad", "area", "track", "via"};
  const auto text = [](Point at) {
    return " (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
  };
  return kNames[static_cast<int>(copper.kind)] +
         (" of net " + std::to_string(copper.net.number())) + text(copper.line.from) +
         text(copper.line.to);
}

// Inside, by the number of edges to its right, and touching none.
bool IsOnBoard(const Copper& copper, const std::vector<TraceSegment>& outline) {
  const Point at = copper.line.from;
  bool inside = outline.empty();
  for (const auto& [from, to] : outline) {
    if (Distance(copper.line, Segment{from.at, to.at}) <= copper.radius) return false;
    // Only one of the two comparisons can include an end at exactly this height, so a corner
    // shared by two edges is not counted twice.
    const bool spans = (from.at.y > at.y) != (to.at.y > at.y);
    if (spans && (Cross(to.at - from.at, at - from.at) > 0) == (to.at.y > from.at.y))
      inside = !inside;
  }
  return inside;
}

// Straight and 45 degree lines pass: a span of 30 by 30 is fine, 30 by 20 is slanted. A via spans
// 0 by 0 and passes too.
bool RunsAtOddAngle(const Copper& copper) {
  const Point size = copper.line.AsBox().Size();
  return size.x != 0 && size.y != 0 && size.x != size.y;
}

class Judge {
 public:
  explicit Judge(Kernel& kernel) : copper_(ReadCopper(kernel)), parents_(copper_.size()) {
    std::iota(parents_.begin(), parents_.end(), 0);
    outline_ = kernel.TraceSegments(OutlineOf(kBoardPage)).ToVector();
  }

  Verdict Run() {
    for (std::size_t one = 0; one < copper_.size(); ++one) {
      if (copper_[one].IsRouted()) JudgeAlone(copper_[one]);

      // Only closer pairs can still lower the least gap, so the search narrows as it falls. The
      // extra 1 keeps touching pieces in reach even at a gap of 0.
      const Box near = copper_[one].Extent().Grown(static_cast<int>(verdict_.least_gap) + 1);
      for (std::size_t other = one + 1; other < copper_.size(); ++other) {
        const Box extent = copper_[other].Extent();
        // Later pieces start no further left, so none of them can be in reach either.
        if (extent.least.x > near.greatest.x) break;
        if (near.Meets(extent)) JudgePair(one, other);
      }
    }
    CountOpenConnections();
    return verdict_;
  }

 private:
  void JudgeAlone(const Copper& copper) {
    if (RunsAtOddAngle(copper)) verdict_.faults.push_back(Describe(copper) + " is slanted");
    if (!IsOnBoard(copper, outline_))
      verdict_.faults.push_back(Describe(copper) + " is off the board");
  }

  void JudgePair(std::size_t one, std::size_t other) {
    const Copper& a = copper_[one];
    const Copper& b = copper_[other];
    if ((a.layers & b.layers) == 0) return;

    const double gap = Gap(a, b);
    const bool is_via_and_pad = std::set{a.kind, b.kind} == std::set{Kind::kVia, Kind::kPad};
    // Merging comes before the return below, because pads and areas of one net also join islands
    // though they are not judged against each other.
    if (a.net == b.net && gap <= 0) parents_[Root(one)] = Root(other);
    // A via and a pad of one net go on to the touch test, as a via on its own pad is a fault too,
    // but they leave the least gap alone.
    if ((a.net == b.net && !is_via_and_pad) || !(a.IsRouted() || b.IsRouted())) return;

    // An overlap counts as 0 and a wide gap changes nothing: from 100, a gap of -3 gives 0, 8
    // gives 8 and 120 leaves 100.
    if (a.net != b.net) verdict_.least_gap = std::clamp(gap, 0.0, verdict_.least_gap);
    if (gap <= 0) verdict_.faults.push_back(Describe(a) + " touches " + Describe(b));
  }

  // A pin is where the first piece of its copper is.
  void CountOpenConnections() {
    std::set<PinId> pins;
    std::map<NetId, std::set<std::size_t>> islands;
    for (std::size_t index = 0; index < copper_.size(); ++index) {
      const Copper& copper = copper_[index];
      // Copper of no net is skipped, and the insertion succeeds only for the first piece of a pin,
      // the leftmost after sorting.
      if (copper.kind == Kind::kPad && copper.net && pins.insert(copper.pin).second) {
        islands[copper.net].insert(Root(index));
      }
    }
    for (const auto& [net, roots] : islands) {
      // Pins with roots 2, 2, 5 and 9 form three islands and need two more connections; a fully
      // joined net adds 0.
      verdict_.open_connections += static_cast<int>(roots.size()) - 1;
    }
  }

  // Each step also points the piece at its grandparent, which shortens the path for later calls.
  std::size_t Root(std::size_t index) {
    while (parents_[index] != index) index = parents_[index] = parents_[parents_[index]];
    return index;
  }

  // Must stay declared before parents_, whose size the constructor takes from it.
  std::vector<Copper> copper_;
  std::vector<std::size_t> parents_;  // Pieces of one net that touch have the same root.
  std::vector<TraceSegment> outline_;
  Verdict verdict_;
};

}  // namespace

Verdict JudgeBoard(Kernel& kernel) { return Judge(kernel).Run(); }

}  // namespace etchwork
