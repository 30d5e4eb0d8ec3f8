// Routing whole nets: the passes over the modes and layer pairs, the searches of one connection,
// and the trace that a found path becomes.
#include <cstdlib>
#include <utility>

#include "editing/grid_router/commands.h"
#include "editing/grid_router/grid_preparation.h"
#include "editing/grid_router/grid_router.h"
#include "editing/grid_router/lists.h"
#include "editing/grid_router/path.h"
#include "editing/grid_router/route_nets.h"
#include "modules/tones.h"

namespace etchwork::editing::grid_router {
namespace {

// Takes listed nets mode by mode and tries them on one layer pair after another, from the
// outermost layers inwards. RoutePass picks the net with the lowest estimate, prepares the grid
// and routes it; a net that fails is put off, and the list is refilled from those nets once it is
// empty. Within a net, connected nodes and existing copper are marked as targets before the first
// search, then the net tree supplies the connections one by one. A found path has its end checked
// and becomes points and then a trace, while failure and break travel back up in NetResult.
constexpr int kSupplySearch = 1;

// The masks of the end check, by the kind of net.
constexpr int kSignalCellMask = CellMark::kNoVia | CellMark::kHole | CellMark::kTarget;
constexpr int kSignalConflictMask = CellMark::kNoVia | CellMark::kHole;
constexpr int kSupplyCellMask = CellMark::kHole | CellMark::kTarget;
constexpr int kSupplyConflictMask = CellMark::kHole;
constexpr int kOwnHole = CellMark::kHole | CellMark::kTarget;

int Steps(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

int KindOf(Mode mode) { return mode == Mode::kSupply ? kSupplyKind : kSignalKind; }

// Neither a path nor a break means that no route was found. A break comes without a path, so the
// caller writes no trace for it.
struct SearchOutcome {
  std::optional<Path> path;
  bool broken = false;
};

// Moves the end of a found path onto the net's own pin or via next to it, or refuses an end
// where a via would come too near foreign copper.
enum class EndCheck { kDone, kRefused };

// The end moves only together with kDone, so after a refusal the path still ends at the target
// that was chosen. A joinable neighbour outweighs any conflict, since the track then ends on an
// existing hole.
EndCheck CheckPathEnd(GridRouter& router, Path& path, const LayerPair& pair, int mask) {
  RoutingGridCalls& grid = router.grid;
  const int code = grid.GetCell(path.end);
  if ((code & CellMark::kHole) != 0) return EndCheck::kDone;
  const bool supply = pair.mode == Mode::kSupply;
  const int cell_mask = supply ? kSupplyCellMask : kSignalCellMask;
  const int conflict_mask = !pair.vias ? 0 : supply ? kSupplyConflictMask : kSignalConflictMask;
  if ((code & CellMark::kBothLayers) == CellMark::kBothLayers) return EndCheck::kRefused;

  // Without vias the track cannot change layer at its end, so the end cell must carry exactly the
  // bit of the layer searched. A search on the first layer that ends on a cell with only the
  // second layer's bit is a conflict.
  bool conflict = !pair.vias && mask != (code & CellMark::kBothLayers);
  std::optional<Point> joinable;
  const Point end = path.end;
  for (const Point step : {Point{0, 1}, Point{0, -1}, Point{1, 0}, Point{-1, 0}}) {
    const Point next = end + step;
    const int value = grid.GetCell(next) & cell_mask;
    // For a signal net the mask includes kNoVia, so equality also demands that this bit is clear;
    // a supply net ignores it. The start may itself be a marked target, and joining it would fold
    // the path back onto its own beginning. When several neighbours qualify, the last one tried is
    // taken.
    if (value == kOwnHole && next != path.start) joinable = next;
    if ((value & conflict_mask) != 0) conflict = true;
  }
  if (!joinable) return conflict ? EndCheck::kRefused : EndCheck::kDone;

  const Point last = path.corners.empty() ? path.start : path.corners.back();
  // The old end stays as a corner only if the new end is out of line with the point before it.
  // From (2,5) to (6,5), joining (6,6) keeps (6,5) as a corner, while joining (7,5) just lengthens
  // the run.
  if (last.x != joinable->x && last.y != joinable->y) path.corners.push_back(end);
  path.end = *joinable;
  return EndCheck::kDone;
}

SearchOutcome SearchPath(GridRouter& router, Point start, int mask, const LayerPair& pair) {
  RoutingGridCalls& grid = router.grid;
  grid.KeepCellBits(kBeforeFirstSearch);
  int attempts = 0;
  for (;;) {
    const auto end = grid.ChooseTarget(start, mask);
    if (!end) return {};
    const auto search =
        grid.FindPath(router.preference, pair.mode == Mode::kSupply ? kSupplySearch : 0);
    // The break is tested before the result, so a path found by an interrupted search is dropped.
    if (router.BreakPressed()) return {.broken = true};
    ++attempts;
    if (!search.found) {
      if (!search.may_try_again) return {};
      router.dialogue.ShowStatusNote("ATTEMPT " + std::to_string(attempts));
      grid.KeepCellBits(kBeforeNextSearch);
      continue;
    }

    Path path{.start = start, .end = *end};
    // Corners arrive from the end backwards, so each goes to the front to leave them in order from
    // the start.
    while (const auto corner = grid.NextCorner())
      path.corners.insert(path.corners.begin(), *corner);
    if (CheckPathEnd(router, path, pair, mask) == EndCheck::kDone) return {std::move(path)};
    // The refused target loses its mark so that ChooseTarget does not offer it again. The loop
    // ends when no target is left.
    grid.UnmarkCell(*end, kMarkTarget);
    grid.KeepCellBits(kBeforeNextSearch);
  }
}

// The search of one connection on the pair, and the layer that the path takes.
SearchOutcome RouteConnection(GridRouter& router, Point start, const LayerPair& pair) {
  if (pair.vias) return SearchPath(router, start, CellMark::kBothLayers, pair);
  // Without vias the whole path lies on one layer, so each layer of the pair is searched by itself
  // and the better path is kept.
  SearchOutcome first = SearchPath(router, start, CellMark::kFirstLayer, pair);
  if (first.broken || pair.single()) return first;
  SearchOutcome second = SearchPath(router, start, CellMark::kSecondLayer, pair);
  if (second.broken) return second;
  // A path starts out with layer 0, the first of the pair. BuildPointList gives this index to all
  // its points when there are no vias.
  if (second.path) second.path->layer = 1;
  if (!first.path) return second;
  if (!second.path) return first;
  // Fewer corners over a shorter reach win; a straight path counts as none, and a tie keeps the
  // first layer.
  const auto weight = [&](const Path& path) {
    // Two corners with the end 10 cells away weigh 20, and three corners with the end 6 cells away
    // weigh 18, so the second of these wins.
    return static_cast<long long>(path.corners.size()) * Steps(start, path.end);
  };
  return weight(*second.path) < weight(*first.path) ? std::move(second) : std::move(first);
}

bool IsConnected(Kernel& kernel, NetId net, int node) {
  const auto found = kernel.GetNetNode(net, node);
  return found && (found->marks & kNodeConnected) != 0;
}

// A net can fail again on a later pair, so the lookup keeps one entry for each net and node.
void AddFailed(GridRouter& router, NetId net, int node) {
  Kernel& kernel = router.kernel;
  if (kernel.FindSlotElement(kFailedSlot, 1, net.number(), node)) return;
  kernel.PutSlotElement(kFailedSlot, {1, 0, 0, net.number(), node});
}

void RemoveFailed(GridRouter& router, NetId net, int node) {
  if (const auto position = router.kernel.FindSlotElement(kFailedSlot, 1, net.number(), node)) {
    router.kernel.DeleteSlotElement(kFailedSlot, *position);
  }
}

std::optional<SlotElement> PickShortestNet(GridRouter& router, Mode mode) {
  Kernel& kernel = router.kernel;
  // The low bit of the kind separates supply nets from the rest, so memory and signal passes draw
  // on the same nets.
  const int low_bit = KindOf(mode) & 1;
  std::optional<int> best;
  int best_estimate = 0;
  for (int position = 1;;) {
    const auto element = kernel.GetSlotElement(kNetListSlot, position);
    if (!element) break;
    if ((element->a & 1) != low_bit) {
      DeferNet(router, *element);
      kernel.DeleteSlotElement(kNetListSlot, position);
      // The position is not advanced, because the next entry moves into the place of the deleted
      // one. The best position so far lies before it and stays valid.
      continue;
    }
    // On equal estimates the later entry wins: of 40, 25 and 25 the third is chosen.
    if (!best || element->d <= best_estimate) {
      best = position;
      best_estimate = element->d;
    }
    ++position;
  }
  if (!best) return std::nullopt;
  const auto chosen = kernel.GetSlotElement(kNetListSlot, *best);
  kernel.DeleteSlotElement(kNetListSlot, *best);
  return chosen;
}

// Slot 3000 is refilled from the nets that were put off. False when both are empty.
bool RefillNetList(GridRouter& router) {
  Kernel& kernel = router.kernel;
  const auto list = kernel.FindSlot(kNetListSlot);
  if (list && list->element_count > 0) return true;
  // The deferred nets are copied out before both slots are created anew.
  const std::vector<SlotElement> deferred = kernel.SlotElements(kDeferredSlot);
  kernel.CreateSlot(kDeferredSlot, "ROUTLATE");
  kernel.CreateSlot(kNetListSlot, "ROUTNETS");
  for (const SlotElement& element : deferred) kernel.PutSlotElement(kNetListSlot, element);
  return !deferred.empty();
}

// False when the run ends.
bool RoutePass(GridRouter& router, Mode mode, bool stop_at_failure) {
  std::vector<Layer> layers = EnabledLayers(router, mode);
  while (const auto pair = NextLayerPair(layers, mode, ViasAllowed(router, mode))) {
    if (!RefillNetList(router)) break;
    while (const auto entry = PickShortestNet(router, mode)) {
      PrepareGrid(router, *pair);
      const NetResult result = RouteNet(router, NetId(entry->c), *pair);
      // The entry has already left the list, so a failed net must be put off here to be tried on
      // the next pair. Its nodes connected so far keep their marks, and the next try goes on from
      // them.
      if (result.failed) DeferNet(router, *entry);
      if (result.broken) {
        router.Announce("BREAK :");
        return false;
      }
      if (result.failed && stop_at_failure) {
        router.Announce("FAILED :");
        // This ends the pass for the current mode only; RouteAll goes on with the next one. A
        // break returns false and ends the run.
        return true;
      }
    }
  }
  router.Announce("COMPLETED :");
  return true;
}

}  // namespace

bool ViasAllowed(const GridRouter& router, Mode mode) {
  switch (mode) {
    case Mode::kSignal:
      return router.settings.signal_vias;
    case Mode::kSupply:
      return router.settings.supply_vias;
    case Mode::kMemory:
      return false;
  }
  return false;
}

// The order of kAllLayers is kept, as NextLayerPair takes the two ends of this list for its pair.
std::vector<Layer> EnabledLayers(GridRouter& router, Mode mode) {
  std::vector<Layer> layers;
  for (const Layer layer : kAllLayers) {
    if (router.Layers(mode)[LayerNumber(layer)]) layers.push_back(layer);
  }
  return layers;
}

// The outermost layers first. A layer left alone is a pair of one, without vias.
std::optional<LayerPair> NextLayerPair(std::vector<Layer>& layers, Mode mode, bool vias) {
  if (layers.empty()) return std::nullopt;
  LayerPair pair{.first = layers.front(), .second = layers.back(), .vias = vias, .mode = mode};
  // Both ends are used up by each call, so five layers give the first with the fifth, the second
  // with the fourth, then the third alone. In that last case the erase has already emptied the
  // list, hence the test before pop_back.
  layers.erase(layers.begin());
  if (!layers.empty()) layers.pop_back();
  if (pair.single()) pair.vias = false;
  return pair;
}

void UpdateFailedList(GridRouter& router, NetId net, std::initializer_list<int> nodes,
                      bool success) {
  if (success) {
    for (const int node : nodes) {
      // A successful path may have stopped on copper without reaching the second node, so each
      // node is checked for its mark. The same node may appear twice in the list without harm.
      if (IsConnected(router.kernel, net, node)) RemoveFailed(router, net, node);
    }
    if (!router.kernel.FindMarkedNode(net, {0, kNodeConnected})) {
      while (const auto position = router.kernel.FindSlotElementByC(kFailedSlot, 1, net.number())) {
        router.kernel.DeleteSlotElement(kFailedSlot, *position);
      }
    }
    return;
  }
  router.failed_in_run = true;
  for (const int node : nodes) AddFailed(router, net, node);
}

void ReportTrace(GridRouter& router, std::optional<TraceId> trace) {
  router.kernel.Redraw(Pen::kDraw);
  if (trace) router.kernel.DrawTrace(*trace, kPointKindBits);
  router.dialogue.ShowMessage("TOTAL " + std::to_string(router.counts.total) + router.CountsText());
}

NetResult RouteConnections(GridRouter& router, NetId net, const LayerPair& pair) {
  Kernel& kernel = router.kernel;
  RoutingGridCalls& grid = router.grid;
  NetResult result;
  // A net with no open node gives an untried result without failure, so RoutePass does not put it
  // off.
  if (!kernel.FindMarkedNode(net, {0, kNodeConnected}) || !kernel.BeginNetTree(net)) return result;

  grid.RouteForNet(net);
  const bool has_copper = MarkOwnCopper(router, net, pair);
  const bool seeded = SeedConnectedNodes(router, net, true);

  // Searches from the start cell to whichever target is chosen, so `second` is only the expected
  // end until BuildPointList finds another pin there. An empty point list counts as a failure even
  // after a path was found, as its pins could not be joined on these layers.
  const auto route = [&](int first, int second, Point start_cell, bool records_failure) {
    const SearchOutcome outcome = RouteConnection(router, start_cell, pair);
    result.tried = true;
    const bool success = outcome.path.has_value();
    std::optional<TraceId> trace;
    int end_node = second;
    std::vector<PathElement> points;
    if (success) points = BuildPointList(router, net, first, *outcome.path, pair, end_node);
    if (!points.empty()) {
      trace = WriteTrace(router, net, points, pair);
      // The path may have ended on another pin, or on copper short of the second one.
      UpdateFailedList(router, net, {first, second, end_node}, true);
    } else if (records_failure) {
      UpdateFailedList(router, net, {first, second}, false);
      result.failed = true;
    }
    if (outcome.broken) result.broken = true;
    ReportTrace(router, trace);
  };

  // With no connected node the tree begins at node 1. If the net already has copper, that node is
  // first joined to it; a failure here is not recorded, since the tree can still grow from the
  // node.
  if (!seeded) {
    const Point first_cell = SeedNode(router, 1);
    if (has_copper) route(1, 1, first_cell, false);
  }
  while (!result.broken) {
    const auto connection = kernel.NextTreeConnection();
    if (!connection) break;
    const Point start = router.CellOf(connection->added.at);
    // The added node becomes a target too, so later connections of the net may end on it.
    grid.MarkCell(start, kMarkTarget);
    route(connection->added.index, connection->in_tree.index, start, true);
  }
  return result;
}

NetResult RouteNet(GridRouter& router, NetId net, const LayerPair& pair) {
  if (pair.mode == Mode::kMemory) return RouteConnectionsMemory(router, net, pair);
  const NetResult result = RouteConnections(router, net, pair);
  router.grid.KeepCellBits(kAfterNet);
  return result;
}

// The net list is built once and shared by the modes, so nets left over by one pass are there for
// the next. The result is shown after a break as well.
void RouteAll(GridRouter& router, bool stop_at_failure) {
  if (!CheckGridSize(router)) return;
  BuildNetList(router);
  router.failed_in_run = false;
  const RouterSettings& settings = router.settings;
  for (const auto& [mode, on] :
       {std::pair{Mode::kSupply, settings.supplies}, std::pair{Mode::kMemory, settings.memory},
        std::pair{Mode::kSignal, settings.signals}}) {
    if (on && !RoutePass(router, mode, stop_at_failure)) break;
  }
  ShowRouteResult(router);
}

}  // namespace etchwork::editing::grid_router
