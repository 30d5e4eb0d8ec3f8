// Memory routing: pins that stand in one row or column are joined first, on one layer and without
// vias, by a path that keeps close to their line.
#include <utility>

#include "editing/grid_router/grid_preparation.h"
#include "editing/grid_router/path.h"

namespace etchwork::editing::grid_router {

// Takes the connections of the net's tree one by one and searches each once. A connection without
// a path marks the result as failed, but the walk goes on; only a break ends it early.
NetResult RouteConnectionsMemory(GridRouter& router, NetId net, const LayerPair& pair) {
  Kernel& kernel = router.kernel;
  RoutingGridCalls& grid = router.grid;
  NetResult result;
  if (!kernel.FindMarkedNode(net, {0, kNodeConnected}) || !kernel.BeginNetTree(net)) return result;

  grid.RouteForNet(net);
  // When no connected node serves as a seed, node 1 does.
  if (!SeedConnectedNodes(router, net, false)) SeedNode(router, 1, false);

  const int first_mark = pair.FirstMark();
  const int second_mark = pair.single() ? first_mark : pair.SecondMark();
  while (const auto connection = kernel.NextTreeConnection()) {
    int first = connection->added.index;
    int second = connection->in_tree.index;
    grid.KeepCellBits(kBeforeNextSearch);
    grid.MovePen(router.CellOf(connection->added.at));
    const MemoryRoute route =
        grid.FindMemoryPath(router.CellOf(connection->in_tree.at), first_mark, second_mark);
    result.tried = true;
    // Looked at once after each search; a path found in that same step is given up.
    const bool broken = router.BreakPressed();
    bool success = route.found && !broken;
    // The corners then run from the other end, so the nodes change places to match them.
    if (route.from_target) std::swap(first, second);

    std::vector<PathElement> points;
    const int layer = route.on_second_layer ? 1 : 0;
    while (const auto corner = grid.NextCorner())
      points.push_back({.cell = *corner, .layer = layer});
    const auto start = kernel.GetNetNode(net, first);
    const auto end = kernel.GetNetNode(net, second);
    const auto start_tree = kernel.GetTreeNode(first);
    const auto end_tree = kernel.GetTreeNode(second);
    if (!start || !end || !start_tree || !end_tree) success = false;

    std::optional<TraceId> trace;
    if (success) {
      // The corners lack the two pins, which are added here. A path with one corner becomes three
      // points, a straight one two.
      points.insert(points.begin(),
                    {.pin = start->pin, .cell = router.CellOf(start_tree->at), .layer = layer});
      points.push_back({.pin = end->pin, .cell = router.CellOf(end_tree->at), .layer = layer});
      trace = WriteTrace(router, net, points, pair, false);
      if (trace) MarkTrace(router, *trace, pair);
    }
    UpdateFailedList(router, net, {first, second}, success);
    if (!success) result.failed = true;
    ReportTrace(router, trace);
    // Left only after the failed list is updated, so the interrupted connection is entered as
    // failed.
    if (broken) {
      result.broken = true;
      break;
    }
  }
  return result;
}

}  // namespace etchwork::editing::grid_router
