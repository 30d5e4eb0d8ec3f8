// Keeps other nets clear of the copper that is on the board: every step between cells where a
// track of the route's width, and every cell where a via, would come nearer to that copper than
// the clearance is closed for them.
// The grid alone keeps only centre lines apart, which is too little beside large pads, pins off the
// grid, wide tracks and copper areas.
#include <algorithm>
#include <cmath>
#include <map>

#include "editing/grid_router/closures.h"
#include "editing/grid_router/copper.h"
#include "editing/grid_router/grid_router.h"

namespace etchwork::editing::grid_router {
namespace {

// Mils between the copper of two nets, as the clearance check asks by default.
constexpr double kClearance = 8;

struct Obstacle {
  CopperShape shape;
  NetId net;  // None: in the way of every net.
  double clearance = kClearance;
  bool pad = false;  // No via may touch a pad, not even of its own net.
};

NetId NetOfPin(Kernel& kernel, PinId pin) {
  const auto node = kernel.FindPadNet(pin);
  return node ? node->net : NetId();
}

// A route leaves a pin off the grid by a short step onto one of the grid lines of its cell.
void AddPins(GridRouter& router, double half_width, std::vector<Obstacle>& all) {
  Kernel& kernel = router.kernel;
  for (const Component& component : kernel.Components()) {
    for (const PadRecord& pad : kernel.ComponentPins(component.id)) {
      const NetId net = NetOfPin(kernel, {component.id, pad.number});
      const std::vector<CopperShape> copper = PadCopper(kernel, component, pad);
      for (const CopperShape& shape : copper) all.push_back({shape, net, kClearance, true});
      const Point centre = router.PlaceOf(router.CellOf(pad.at));
      const int layers = PadLayers(copper);
      for (const Point foot : {Point{pad.at.x, centre.y}, Point{centre.x, pad.at.y}}) {
        if (foot != pad.at) all.push_back({{{pad.at, foot}, half_width, false, layers}, net});
      }
    }
  }
}

void AddTracks(Kernel& kernel, std::vector<Obstacle>& all) {
  const auto outline = kernel.GetBoardOutline();
  for (const Trace& trace : kernel.Traces()) {
    if (outline && trace.id == outline->trace) continue;
    const NetId net = kernel.GetNet(trace.net) ? trace.net : NetId();
    for (const auto& [from, to] : kernel.TraceSegments(trace.id)) {
      all.push_back({{{from.at, to.at}, from.width / 2.0, false, LayerBit(from.layer)}, net});
    }
  }
}

// A via is of the net of a trace that reaches it.
void AddVias(Kernel& kernel, double via_radius, std::vector<Obstacle>& all) {
  std::map<ViaId, NetId> via_nets;
  for (const Trace& trace : kernel.Traces()) {
    const NetId net = kernel.GetNet(trace.net) ? trace.net : NetId();
    for (const StoredPoint& point : kernel.StoredPoints(trace.id)) {
      if (point.anchor.IsVia()) via_nets[point.anchor.Via()] = net;
    }
  }
  for (const Via& via : kernel.Vias()) {
    all.push_back({{{via.at, via.at}, via_radius, false, kCopperLayers}, via_nets[via.id]});
  }
}

void AddCopperAreas(Kernel& kernel, std::vector<Obstacle>& all) {
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    const SymbolId symbol = CopperAreaSymbol(area);
    const auto name = kernel.FindSymbolElement(symbol, 0, kAttributeText, kNameTextLink);
    const auto net = name ? kernel.FindNet(name->text) : std::nullopt;
    std::vector<CopperShape> copper;
    for (const SymbolElement& element : kernel.SymbolElements(symbol, kBodyElements)) {
      AddCopperElement(copper, element);
    }
    for (const CopperShape& shape : copper) all.push_back({shape, net ? net->id : NetId()});
  }
}

// Copper of a component's symbol that belongs to no pad is of no net, and in every net's way.
void AddLooseConductors(Kernel& kernel, std::vector<Obstacle>& all) {
  for (const Component& component : kernel.Components()) {
    const auto placement = kernel.GetComponentPlacement(component.id);
    if (!placement) continue;
    std::vector<CopperShape> copper;
    for (const SymbolElement& element :
         kernel.PlacedElements(component.symbol, *placement, kBodyElements)) {
      if (element.link >= 0) AddCopperElement(copper, element);
    }
    for (const CopperShape& shape : copper) all.push_back({shape, NetId()});
  }
}

// A text on a copper layer is copper too: the box it fills, with its strokes' width about it.
void AddCopperTexts(Kernel& kernel, std::vector<Obstacle>& all) {
  for (const FreeText& text : kernel.Texts()) {
    const auto& [layer, size, rotation] = text.style;
    if ((LayerBit(layer) & kCopperLayers) == 0) continue;
    const int length = static_cast<int>(text.text.size());
    const Point far = text.at + kernel.MeasureText(rotation, size, IsSolderSide(layer), length);
    const double stroke = kernel.GetParameter(ParamTextStroke(size)) / 2.0;
    all.push_back({{{text.at, far}, stroke, true, LayerBit(layer)}, NetId()});
  }
}

// Copper may come up to the outline, but not over it.
void AddOutline(Kernel& kernel, std::vector<Obstacle>& all) {
  const auto outline = kernel.GetBoardOutline();
  if (!outline) return;
  for (const auto& [from, to] : kernel.TraceSegments(outline->trace)) {
    all.push_back({{{from.at, to.at}, 0, false, kCopperLayers}, NetId(), 0});
  }
}

struct Reach {
  double track = 0;
  double via = 0;
};

void CloseAround(GridRouter& router, const LayerPair& pair, const Obstacle& obstacle,
                 const Reach& reach) {
  const CopperShape& shape = obstacle.shape;
  const int first = LayerBit(pair.first);
  const int second = pair.single() ? 0 : LayerBit(pair.second);
  if ((shape.layers & kCopperLayers) == 0) return;
  const double track = reach.track + obstacle.clearance;
  const double via = reach.via + obstacle.clearance;
  // A cell's steps reach a pitch to its right and up.
  const int grow = static_cast<int>(std::ceil(shape.radius + std::max(track, via)));
  const Box box = shape.core.AsBox();
  const Point low = router.CellOf(box.least - Point{grow + kPitch, grow + kPitch});
  const Point high = router.CellOf(box.greatest + Point{grow, grow});
  const Point limit = router.cells.size + Point{1, 1};
  const bool on_first = (shape.layers & first) != 0;
  const bool on_second = (shape.layers & second) != 0;
  for (int y = std::max(low.y, 0); y <= std::min(high.y, limit.y); ++y) {
    for (int x = std::max(low.x, 0); x <= std::min(high.x, limit.x); ++x) {
      const Point cell{x, y};
      const Point at = router.PlaceOf(cell);
      int what = 0;
      if (on_first || on_second) {
        if (shape.DistanceTo({at, at + Point{kPitch, 0}}) <= track) {
          what |= (on_first ? kClosedRightOnFirst : 0) | (on_second ? kClosedRightOnSecond : 0);
        }
        if (shape.DistanceTo({at, at + Point{0, kPitch}}) <= track) {
          what |= (on_first ? kClosedUpOnFirst : 0) | (on_second ? kClosedUpOnSecond : 0);
        }
      }
      if (what != 0) router.grid.CloseCell(cell, obstacle.net, what);
      const double centre = shape.DistanceTo({at, at});
      if (centre <= via) router.grid.CloseCell(cell, obstacle.net, kClosedForVia);
      if (obstacle.pad && centre <= reach.via) router.grid.CloseCell(cell, NetId(), kClosedForVia);
    }
  }
}

// New vias take the board's default size, which every via has.
Reach ReachOf(Kernel& kernel, int width) {
  const PadSizes via = kernel.GetViaDefaults();
  return {width / 2.0, std::max(via.component_layer, via.solder_layer) / 2.0};
}

}  // namespace

void CloseAroundCopper(GridRouter& router, const LayerPair& pair, int width) {
  Kernel& kernel = router.kernel;
  const Reach reach = ReachOf(kernel, width);
  std::vector<Obstacle> all;
  AddPins(router, reach.track, all);
  AddTracks(kernel, all);
  AddVias(kernel, reach.via, all);
  AddCopperAreas(kernel, all);
  AddLooseConductors(kernel, all);
  AddCopperTexts(kernel, all);
  AddOutline(kernel, all);
  for (const Obstacle& obstacle : all) CloseAround(router, pair, obstacle, reach);
}

void CloseAroundTrace(GridRouter& router, TraceId trace, const LayerPair& pair) {
  Kernel& kernel = router.kernel;
  const auto found = kernel.GetTrace(trace);
  if (!found || !router.prepared) return;
  const Reach reach = ReachOf(kernel, router.prepared->width);
  std::vector<Obstacle> all;
  for (const auto& [from, to] : kernel.TraceSegments(trace)) {
    all.push_back({{{from.at, to.at}, from.width / 2.0, false, LayerBit(from.layer)}, found->net});
  }
  for (const StoredPoint& point : kernel.StoredPoints(trace)) {
    if (!point.anchor.IsVia()) continue;
    if (const auto via = kernel.GetVia(point.anchor.Via())) {
      all.push_back({{{via->at, via->at}, reach.via, false, kCopperLayers}, found->net});
    }
  }
  for (const Obstacle& obstacle : all) CloseAround(router, pair, obstacle, reach);
}

ClearanceProbe::ClearanceProbe(GridRouter& router) : router_(router) {
  Kernel& kernel = router.kernel;
  std::vector<Obstacle> all;
  for (const Component& component : kernel.Components()) {
    for (const PadRecord& pad : kernel.ComponentPins(component.id)) {
      const NetId net = NetOfPin(kernel, {component.id, pad.number});
      for (const CopperShape& shape : PadCopper(kernel, component, pad))
        all.push_back({shape, net});
    }
  }
  AddVias(kernel, ReachOf(kernel, 0).via, all);
  AddCopperAreas(kernel, all);
  AddLooseConductors(kernel, all);
  AddCopperTexts(kernel, all);
  for (const Obstacle& obstacle : all) fixed_.push_back({obstacle.shape, obstacle.net});
}

bool ClearanceProbe::KeepsClear(NetId net, const Segment& line, int width, Layer layer) {
  Kernel& kernel = router_.kernel;
  const double reach = width / 2.0 + kClearance;
  const auto apart = [&](const CopperShape& shape, NetId owner) {
    return (shape.layers & LayerBit(layer)) == 0 || (owner && owner == net) ||
           shape.DistanceTo(line) > reach;
  };
  for (const Fixed& fixed : fixed_) {
    if (!apart(fixed.shape, fixed.net)) return false;
  }
  const auto outline = kernel.GetBoardOutline();
  for (const Trace& trace : kernel.Traces()) {
    if ((outline && trace.id == outline->trace) || (trace.net && trace.net == net)) continue;
    const NetId owner = kernel.GetNet(trace.net) ? trace.net : NetId();
    for (const auto& [from, to] : kernel.TraceSegments(trace.id)) {
      if (!apart({{from.at, to.at}, from.width / 2.0, false, LayerBit(from.layer)}, owner)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace etchwork::editing::grid_router
