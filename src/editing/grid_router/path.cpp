#include "editing/grid_router/path.h"

#include <cstdlib>

#include "editing/grid_router/closures.h"
#include "editing/grid_router/copper.h"
#include "modules/integrity.h"

namespace etchwork::editing::grid_router {
namespace {

int Steps(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// A run is a step of two cells or more: vertical ones on the second layer, the others on the
// first. Vias go where the layer changes between runs; single steps keep the layer in force.
void AssignLayers(std::vector<PathElement>& elements) {
  std::optional<int> run_layer;
  std::size_t pending = 0;  // Elements before the first run still waiting for its layer.
  for (std::size_t k = 1; k < elements.size(); ++k) {
    PathElement& before = elements[k - 1];
    if (Steps(before.cell, elements[k].cell) < 2) {
      if (run_layer) before.layer = *run_layer;
      before.via = false;
      if (!run_layer) pending = k;
      continue;
    }
    const int layer = before.cell.x == elements[k].cell.x ? 1 : 0;
    before.via = run_layer && *run_layer != layer;
    before.layer = layer;
    if (!run_layer) {
      for (std::size_t j = 0; j < pending; ++j) {
        elements[j].layer = layer;
        elements[j].via = false;
      }
    }
    run_layer = layer;
  }
}

// The indices in the pair of the layers where a pin's pad has copper, a bit for each.
constexpr int kBothIndices = 0b11;

int PadLayersOnPair(Kernel& kernel, PinId pin, const LayerPair& pair) {
  const int layers = PadLayers(kernel, pin);
  return ((layers & LayerBit(pair.first)) != 0 ? 1 : 0) |
         ((layers & LayerBit(pair.second)) != 0 ? 2 : 0);
}

bool HasIndex(int indices, int index) { return (indices & (1 << index)) != 0; }

// A short step at a pin may have been given the layer of the run beyond it, where the pin's pad
// may have no copper: it then takes the pad's layer, and the corner between gets a via, which a
// corner has room for. False when the pin cannot be joined so.
bool FitPinLayers(Kernel& kernel, std::vector<PathElement>& elements, const LayerPair& pair) {
  const std::size_t n = elements.size();
  if (n < 2) return true;
  const auto pads = [&](const PathElement& element) {
    return element.pin ? PadLayersOnPair(kernel, *element.pin, pair) : kBothIndices;
  };
  const int first_pads = pads(elements.front());
  const int last_pads = pads(elements.back());
  if (n == 2) {
    if (HasIndex(first_pads & last_pads, elements[0].layer)) return true;
    if (!HasIndex(first_pads & last_pads, 1 - elements[0].layer)) return false;
    elements[0].layer = 1 - elements[0].layer;
    return true;
  }
  const auto short_step = [&](std::size_t k) {
    return pair.vias && Steps(elements[k].cell, elements[k + 1].cell) == 1;
  };
  if (!HasIndex(first_pads, elements[0].layer)) {
    if (!short_step(0) || !HasIndex(first_pads, 1 - elements[0].layer)) return false;
    elements[0].layer = 1 - elements[0].layer;
    elements[1].via = true;
  }
  PathElement& before_last = elements[n - 2];
  if (!HasIndex(last_pads, before_last.layer)) {
    if (!short_step(n - 2) || !HasIndex(last_pads, 1 - before_last.layer)) return false;
    before_last.layer = 1 - before_last.layer;
    before_last.via = before_last.via || elements[n - 3].layer != before_last.layer;
  }
  return true;
}

// Where a pin lies off the grid line of its cell, the track leaves it by a short square step onto
// that line, towards the next point.
std::optional<Point> FootOf(Kernel& kernel, const PathElement& pin, Point pin_centre,
                            Point next_cell) {
  const auto pad = kernel.GetComponentPin(*pin.pin);
  if (!pad) return std::nullopt;
  Point foot = pad->at;
  if (next_cell == pin.cell) return std::nullopt;
  if (next_cell.y == pin.cell.y) foot.y = pin_centre.y;
  if (next_cell.x == pin.cell.x) foot.x = pin_centre.x;
  if (foot == pad->at) return std::nullopt;
  return foot;
}

// The pin of points[k], with the step onto the grid, and its node connected when the track meets
// the pad on a layer where the pad has copper.
void WritePin(GridRouter& router, NetId net, TraceId trace, const std::vector<PathElement>& points,
              std::size_t k, const LayerPair& pair) {
  Kernel& kernel = router.kernel;
  const PathElement& element = points[k];
  const bool last = k > 0 && k + 1 == points.size();
  const int layer = last ? points[k - 1].layer : element.layer;
  const auto node = kernel.FindNetNode(net, *element.pin);
  if (node && (node->marks & kNodeConnected) == 0 &&
      HasIndex(PadLayersOnPair(kernel, *element.pin, pair), layer)) {
    kernel.SetNodeMarks(net, node->index, {kNodeConnected, kNodeConnected});
    ++router.counts.routed;
  }
  const int width = router.Width(pair.mode);
  const auto foot = points.size() < 2 ? std::nullopt
                                      : FootOf(kernel, element, router.PlaceOf(element.cell),
                                               points[last ? k - 1 : k + 1].cell);
  if (foot && last) kernel.AddTracePoint(trace, Anchor::At(*foot), pair.LayerAt(layer), width);
  kernel.AddTracePoint(trace, Anchor::On(*element.pin), pair.LayerAt(element.layer), width);
  if (foot && !last) kernel.AddTracePoint(trace, Anchor::At(*foot), pair.LayerAt(layer), width);
}

}  // namespace

bool MarkOwnCopper(GridRouter& router, NetId net, const LayerPair& pair) {
  RoutingGridCalls& grid = router.grid;
  bool marked = false;
  for (const Trace& trace : router.kernel.NetTraces(net)) {
    std::optional<Layer> layer;  // Of the segment that ends at the next point.
    for (const TracePoint& point : router.kernel.TracePoints(trace.id)) {
      const Point cell = router.CellOf(point.at);
      if (point.kind == PointKind::kVia) {
        grid.MarkCell(cell, kMarkTarget);
        marked = true;
      }
      if (layer && pair.IndexOf(*layer)) {
        grid.MarkLine(cell, kMarkTarget);
        marked = true;
      } else {
        grid.MovePen(cell);
      }
      layer = point.layer;
    }
  }
  return marked;
}

Point SeedNode(GridRouter& router, int node, bool as_target) {
  const auto tree_node = router.kernel.GetTreeNode(node);
  const Point cell = tree_node ? router.CellOf(tree_node->at) : Point{};
  if (tree_node && as_target) router.grid.MarkCell(cell, kMarkTarget);
  router.kernel.SetNodeMarks(kTreeNet, node, {kNodeConnected, kNodeConnected});
  return cell;
}

bool SeedConnectedNodes(GridRouter& router, NetId net, bool as_targets) {
  Kernel& kernel = router.kernel;
  kernel.SetNetNodeMarks(kTreeNet, {0, kNodeConnected});
  bool seeded = false;
  for (int start = 1;;) {
    const auto node = kernel.FindMarkedNode(net, {kNodeConnected, kNodeConnected}, start);
    if (!node) break;
    SeedNode(router, node->index, as_targets);
    seeded = true;
    start = node->index + 1;
  }
  return seeded;
}

std::vector<PathElement> BuildPointList(GridRouter& router, NetId net, int start_node,
                                        const Path& path, const LayerPair& pair, int& end_node) {
  Kernel& kernel = router.kernel;
  std::vector<PathElement> elements;
  const int layer = pair.vias ? 0 : path.layer;
  if (const auto start = kernel.GetNetNode(net, start_node)) {
    elements.push_back({.pin = start->pin, .cell = path.start, .layer = layer});
  }
  for (const Point corner : path.corners) elements.push_back({.cell = corner, .layer = layer});

  PathElement end{.cell = path.end, .layer = layer, .via = pair.vias};
  if (const auto found = kernel.FindTreeNode(router.PlaceOf(path.end))) {
    if (const auto node = kernel.GetNetNode(net, found->index)) {
      end_node = found->index;
      end = {.pin = node->pin, .cell = path.end, .layer = layer};
    }
  }
  elements.push_back(end);

  if (pair.vias) {
    const PathElement last = elements.back();
    AssignLayers(elements);
    elements.back() = last;
  }
  if (!FitPinLayers(kernel, elements, pair)) elements.clear();
  return elements;
}

std::optional<TraceId> WriteTrace(GridRouter& router, NetId net,
                                  const std::vector<PathElement>& points, const LayerPair& pair,
                                  bool follow_in_grid) {
  Kernel& kernel = router.kernel;
  const auto trace = kernel.CreateTrace();
  if (!trace) return std::nullopt;
  kernel.AttachTraceToNet(*trace, net);
  NoteBoardChanged(kernel);

  const int width = router.Width(pair.mode);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const PathElement& element = points[k];
    if (element.pin) {
      WritePin(router, net, *trace, points, k, pair);
      continue;
    }
    const Point at = router.PlaceOf(element.cell);
    std::optional<ViaId> via;
    if (const auto found = kernel.FindViaInBox(PickWindow::Around(at, 1))) via = found->id;
    if (!via && element.via) via = kernel.CreateVia(at);
    kernel.AddTracePoint(*trace, via ? Anchor::On(*via) : Anchor::At(at),
                         pair.LayerAt(element.layer), width);
  }
  CloseAroundTrace(router, *trace, pair);
  if (!follow_in_grid || points.empty()) return trace;

  RoutingGridCalls& grid = router.grid;
  grid.MovePen(points.front().cell);
  for (std::size_t k = 1; k < points.size(); ++k) {
    const Point from = points[k - 1].cell;
    const Point to = points[k].cell;
    // A path on one layer is marked as that layer's, whichever way it runs.
    int mark = from.y == to.y ? pair.FirstMark() : from.x == to.x ? pair.SecondMark() : 0;
    if (!pair.vias && mark != 0) {
      mark = points[k - 1].layer == 0 ? pair.FirstMark() : pair.SecondMark();
    }
    grid.MarkLine(to, kLayerShift, mark);
    grid.MarkCell(to, kMarkPin.shift, points[k].via ? 1 : 0);
  }
  return trace;
}

}  // namespace etchwork::editing::grid_router
