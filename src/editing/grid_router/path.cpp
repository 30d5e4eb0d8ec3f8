#include "editing/grid_router/path.h"

#include <cstdlib>

#include "modules/integrity.h"

namespace etchwork::editing::grid_router {
namespace {

constexpr int kHoleShift = 6;
constexpr int kMarkShift = 2;
constexpr int kTargetShift = 4;
constexpr int kTargetValue = 2;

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

}  // namespace

bool MarkOwnCopper(GridRouter& router, NetId net, const LayerPair& pair) {
  RoutingGridCalls& grid = router.grid;
  bool marked = false;
  for (const Trace& trace : router.kernel.NetTraces(net)) {
    std::optional<Layer> layer;  // Of the segment that ends at the next point.
    for (const TracePoint& point : router.kernel.TracePoints(trace.id)) {
      const Point cell = router.CellOf(point.at);
      if (point.kind == PointKind::kVia) {
        grid.MarkCell(cell, kTargetShift, kTargetValue);
        marked = true;
      }
      if (layer && pair.IndexOf(*layer)) {
        grid.MarkLine(cell, kTargetShift, kTargetValue);
        marked = true;
      } else {
        grid.MovePen(cell);
      }
      layer = point.layer;
    }
  }
  return marked;
}

Point SeedNode(GridRouter& router, int node) {
  const auto tree_node = router.kernel.GetTreeNode(node);
  const Point cell = tree_node ? router.CellOf(tree_node->at) : Point{};
  if (tree_node) router.grid.MarkCell(cell, kTargetShift, kTargetValue);
  router.kernel.SetNodeMarks(kTreeNet, node, {kNodeConnected, kNodeConnected});
  return cell;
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
  for (const PathElement& element : points) {
    Anchor anchor;
    if (element.pin) {
      anchor = Anchor::On(*element.pin);
      const auto node = kernel.FindNetNode(net, *element.pin);
      if (node && (node->marks & kNodeConnected) == 0) {
        kernel.SetNodeMarks(net, node->index, {kNodeConnected, kNodeConnected});
        ++router.counts.routed;
      }
    } else {
      const Point at = router.PlaceOf(element.cell);
      std::optional<ViaId> via;
      if (const auto found = kernel.FindViaInBox(PickWindow::Around(at, 1))) via = found->id;
      if (!via && element.via) via = kernel.CreateVia(at);
      anchor = via ? Anchor::On(*via) : Anchor::At(at);
    }
    kernel.AddTracePoint(*trace, anchor, pair.LayerAt(element.layer), width);
  }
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
    grid.MarkLine(to, kMarkShift, mark);
    grid.MarkCell(to, kHoleShift, points[k].via ? 1 : 0);
  }
  return trace;
}

}  // namespace etchwork::editing::grid_router
