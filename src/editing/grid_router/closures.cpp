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

void AddTracesAndVias(GridRouter& router, double via_radius, std::vector<Obstacle>& all) {
  Kernel& kernel = router.kernel;
  const auto outline = kernel.GetBoardOutline();
  std::map<ViaId, NetId> via_nets;
  for (const Trace& trace : kernel.Traces()) {
    if (outline && trace.id == outline->trace) continue;
    const NetId net = kernel.GetNet(trace.net) ? trace.net : NetId();
    for (const auto& [from, to] : kernel.TraceSegments(trace.id)) {
      all.push_back({{{from.at, to.at}, from.width / 2.0, false, LayerBit(from.layer)}, net});
    }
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
    for (const SymbolElement& element : kernel.SymbolElements(symbol, kBodyElements)) {
      const int layers = LayerBit(element.layer);
      if (element.kind == ElementKind::kLine) {
        all.push_back({{{element.at, element.to}, element.width / 2.0, false, layers},
                       net ? net->id : NetId()});
      } else if (element.kind == ElementKind::kRectangle) {
        all.push_back({{{element.at, element.at + element.extent}, 0, true, layers},
                       net ? net->id : NetId()});
      }
    }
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

}  // namespace

void CloseAroundCopper(GridRouter& router, const LayerPair& pair, int width) {
  Kernel& kernel = router.kernel;
  const PadSizes via = kernel.GetViaDefaults();
  const Reach reach{width / 2.0, std::max(via.component_layer, via.solder_layer) / 2.0};
  std::vector<Obstacle> all;
  AddPins(router, reach.track, all);
  AddTracesAndVias(router, reach.via, all);
  AddCopperAreas(kernel, all);
  AddOutline(kernel, all);
  for (const Obstacle& obstacle : all) CloseAround(router, pair, obstacle, reach);
}

}  // namespace etchwork::editing::grid_router
