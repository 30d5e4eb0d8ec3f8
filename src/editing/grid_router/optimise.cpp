// The optimisation of routed traces, in three passes: segments move to the other layer of a pair
// where nothing holds them, via points that join one layer only become bend points, and vias that
// nothing uses any more are deleted.
#include <algorithm>
#include <map>

#include "editing/grid_router/closures.h"
#include "editing/grid_router/commands.h"
#include "editing/grid_router/grid_preparation.h"
#include "editing/grid_router/grid_router.h"
#include "kernel/plane.h"
#include "modules/integrity.h"
#include "modules/view_control.h"

namespace etchwork::editing::grid_router {
namespace {

constexpr int kFirstCopper = 2;
constexpr int kLastCopper = 13;
constexpr int kTouchesPair = 32;
constexpr int kOnBothLayers = 64;
constexpr int kKeptShift = 6;
constexpr int kKeptValue = 2;
constexpr int kPointShift = 0;
constexpr int kPointValue = 3;
// The first bit above the six that a group uses, which run from 1 to 32.
constexpr int kOutsideGroup = 64;
constexpr int kGroupSize = 6;

// A trace that ends on a pad without a hole reaches the other layers only through its own vias.
bool EndsOnSurfacePad(Kernel& kernel, TraceId trace) {
  for (const TracePoint& point : kernel.TracePoints(trace)) {
    if (point.kind != PointKind::kPin) continue;
    // The walk tells the kind of the point; the pin it hangs on comes from the stored point.
    const auto stored = kernel.GetTracePoint(trace, point.index);
    const auto pad = stored ? kernel.GetComponentPin(stored->anchor.Pin()) : std::nullopt;
    if (pad && pad->sizes.hole == 0) return true;
  }
  return false;
}

// A track of the net that passes beside the via, not through its centre, is joined to the trace by
// the via alone. The grid cannot tell: it puts such a track, slanted from a pin off the grid, into
// the via's cell.
bool JoinsTrackBeside(GridRouter& router, TraceId trace, Point via) {
  Kernel& kernel = router.kernel;
  const auto found = kernel.GetTrace(trace);
  if (!found) return false;
  for (const Trace& other : kernel.NetTraces(found->net)) {
    if (other.id == trace) continue;
    for (const auto& [from, to] : kernel.TraceSegments(other.id)) {
      const double gap = Distance(via, Segment{from.at, to.at});
      // A gap of up to 0.5 mil counts as passing through the centre, and 25 mils, half a cell, is
      // already too far. A track 10 mils off joins the trace here, one 0.3 mils off does not.
      if (gap > 0.5 && gap < kPitch / 2.0) return true;
    }
  }
  return false;
}

std::vector<TraceId> TracesWith(Kernel& kernel, int flags) {
  // The ids are gathered before the caller starts, because DrawSegments changes the very flags
  // that this filter looks at.
  std::vector<TraceId> traces;
  for (const Trace& trace : kernel.Traces({flags, flags})) traces.push_back(trace.id);
  return traces;
}

// Draws the trace's segments with the codes of their layers, and marks it as drawn.
void DrawSegments(GridRouter& router, TraceId trace, const std::map<Layer, int>& codes,
                  bool mark_points) {
  Kernel& kernel = router.kernel;
  RoutingGridCalls& grid = router.grid;
  bool drawn = false;
  bool first = true;
  for (const auto& [from, to] : kernel.TraceSegments(trace)) {
    if (first) {
      grid.MovePen(router.CellOf(from.at));
      if (mark_points) grid.MarkCell(router.CellOf(from.at), kPointShift, kPointValue);
      first = false;
    }
    const Point end = router.CellOf(to.at);
    if (mark_points) grid.MarkCell(end, kPointShift, kPointValue);
    const auto code = codes.find(from.layer);
    // A layer without a code is drawn as 0. In the first pass these are the layers outside the
    // pair.
    const int value = code == codes.end() ? 0 : code->second;
    // Code 64 goes in as 1 at shift 6, which is the same bit.
    const bool met = value == kOutsideGroup ? grid.MarkLine(end, kKeptShift, 1)
                                            : grid.MarkLine(end, kPointShift, value);
    drawn = drawn || !met;
  }
  // The flag takes on a new meaning here: the walks that follow use it to find the traces that
  // were drawn. A trace loses it when each of its segments met something, or when it has none.
  kernel.SetTraceFlags(trace, {drawn ? kOnBothLayers : 0, kOnBothLayers});
}

// Each segment that its stretch does not hold takes the layer of the held one before it, or
// failing that of the next one, or the pair's first layer. The grid keeps only centre lines apart,
// so a trace whose moved segments would come too near other nets' copper keeps its layers.
void ReassignLayers(GridRouter& router, ClearanceProbe& probe, TraceId trace, Layer fallback) {
  Kernel& kernel = router.kernel;
  if (EndsOnSurfacePad(kernel, trace)) return;
  struct Move {
    int index;
    Layer from;
    Layer to;
    int width;
    Segment line;
  };
  std::vector<Move> moves;
  // Segments seen before the first held one wait here. With a free, a held and a free segment, the
  // held one on layer 3, the first waits and gets layer 3 when the held one comes, and the last
  // gets it at once.
  std::vector<Move> kept;
  std::optional<Layer> current;
  const auto set = [&](Move move, Layer layer) {
    move.to = layer;
    // Only real changes are noted, so a trace that already lies right is not written and the board
    // does not count as changed.
    if (move.from != layer) moves.push_back(move);
  };
  for (const auto& [from, to] : kernel.TraceSegments(trace)) {
    const Move segment{from.index, from.layer, from.layer, from.width, {from.at, to.at}};
    if (router.grid.MustKeepLayer(router.CellOf(to.at))) {
      current = from.layer;
      for (const Move& waiting : kept) set(waiting, *current);
      kept.clear();
    } else if (current) {
      set(segment, *current);
    } else {
      kept.push_back(segment);
    }
  }
  // Anything still waiting means that no segment was held, so the whole trace goes to the fallback
  // layer.
  for (const Move& waiting : kept) set(waiting, current.value_or(fallback));
  if (moves.empty()) return;

  const auto found = kernel.GetTrace(trace);
  if (!found) return;
  // All moves are checked before the first is written; a trace moves as a whole or not at all.
  for (const Move& move : moves) {
    if (!probe.KeepsClear(found->net, move.line, move.width, move.to)) return;
  }
  for (const Move& move : moves) kernel.SetSegmentStyle(trace, move.index, move.to, move.width);
  NoteBoardChanged(kernel);
}

std::optional<CellFrame> NewBoardGrid(GridRouter& router) {
  // Dropped before anything can fail: the grid is about to be replaced, and a later routing
  // command must not take its old preparation as still valid.
  router.prepared.reset();
  const auto extent = GridExtent(router);
  if (!extent) return std::nullopt;
  const CellFrame frame = FrameOver(*extent);
  if (!router.grid.NewGrid(frame.size.x, frame.size.y)) return std::nullopt;
  // Set only once the new grid exists, so that cell coordinates keep matching the grid in the
  // module.
  router.cells = frame;
  return frame;
}

void MovePairSegments(GridRouter& router, const std::vector<std::pair<Layer, Layer>>& pairs) {
  Kernel& kernel = router.kernel;
  RoutingGridCalls& grid = router.grid;
  // Pads and vias are marked once for all pairs. KeepCellBits then clears the marks of the
  // previous pair at the start of each new one.
  for (const Component& component : kernel.Components()) {
    for (const PadRecord& pad : kernel.ComponentPins(component.id)) {
      grid.MarkCell(router.CellOf(pad.at), kKeptShift, kKeptValue);
    }
  }
  for (const Via& via : kernel.Vias()) grid.MarkCell(router.CellOf(via.at), kKeptShift, kKeptValue);

  for (const auto& [first, second] : pairs) {
    router.dialogue.ShowStatusNote("ON SIDE(s)*" + router.LayerName(first) + "*" +
                                   router.LayerName(second) + "*");
    grid.KeepCellBits(kBeforeLayerMarks);
    const std::map<Layer, int> codes = {{first, 1}, {second, 2}};
    kernel.MarkLayerPair(first, second);
    // All traces are drawn before any is reassigned, since whether a segment is held depends on
    // the other traces in the grid.
    for (const TraceId trace : TracesWith(kernel, kTouchesPair)) {
      DrawSegments(router, trace, codes, true);
    }
    // Made for each pair anew, after the moves of the pairs before it.
    ClearanceProbe probe(router);
    for (const TraceId trace : TracesWith(kernel, kTouchesPair | kOnBothLayers)) {
      ReassignLayers(router, probe, trace, first);
    }
  }
}

// Gives each layer of a group its own bit and draws the traces, so that a cell collects the bits
// of the layers that meet in it. A via point whose cell holds a single bit joins nothing and
// becomes a bend.
void DropLoneVias(GridRouter& router, const std::vector<Layer>& order) {
  Kernel& kernel = router.kernel;
  const auto outline = kernel.GetBoardOutline();
  for (std::size_t group = 0; group < order.size(); group += kGroupSize) {
    std::map<Layer, int> codes;
    for (std::size_t k = group; k < std::min(order.size(), group + kGroupSize); ++k) {
      // With eight entries in the order, the first group takes six and the second two; the last
      // entry, at k = 7, gets 1 << 1 = 2. A layer that comes twice in a group keeps its first bit,
      // as emplace does not overwrite.
      codes.emplace(order[k], 1 << (k - group));
    }
    // For the same reason this fills in only the layers that have no bit in this group.
    for (const Layer layer : kAllLayers) codes.emplace(layer, kOutsideGroup);
    if (!router.grid.NewGrid(router.cells.size.x, router.cells.size.y)) return;
    for (const Trace& trace : kernel.Traces()) {
      if (!outline || trace.id != outline->trace) DrawSegments(router, trace.id, codes, false);
    }
    for (const TraceId trace : TracesWith(kernel, kOnBothLayers)) {
      if (EndsOnSurfacePad(kernel, trace)) continue;
      for (int start = 1;;) {
        const auto point = kernel.FindTracePoint(trace, start, {2, 2});
        if (!point) break;
        // Moves on before the tests below, so a point that is left alone is not found again.
        start = point->index + 1;
        const int code = router.grid.GetCell(router.CellOf(point->at));
        // Exactly one bit from 1 to 32 passes. 4 does; 5 (1 and 4) joins two layers; 68 (64 and 4)
        // also reaches a layer outside the group; 64 alone is left to the group that holds its
        // layer.
        if (code == 0 || (code & (code - 1)) != 0 || code > 32) continue;
        if (JoinsTrackBeside(router, trace, point->at)) continue;
        // The point gets its own coordinates as values and its flag changes from 2 to 1. The via
        // itself stays on the board until DeleteUnusedVias.
        kernel.SetPointValues(trace, point->index, point->at.x, point->at.y);
        kernel.SetPointFlags(trace, point->index, {1, 7});
        NoteBoardChanged(kernel);
      }
    }
  }
}

int DeleteUnusedVias(GridRouter& router) {
  Kernel& kernel = router.kernel;
  // Copied first, because the loop below deletes from the kernel's list.
  std::vector<Via> vias;
  for (const Via& via : kernel.Vias()) vias.push_back(via);
  int deleted = 0;
  for (const Via& via : vias) {
    // Reads the grid as DropLoneVias left it, so that pass has to run first. A via goes only if
    // neither the grid nor a trace anchored on it still needs it.
    if (router.grid.IsViaNeeded(router.CellOf(via.at))) continue;
    if (kernel.FindTraceAt(Anchor::On(via.id))) continue;
    if (kernel.DeleteViaAtIndex(via.id)) ++deleted;
  }
  if (deleted > 0) NoteBoardChanged(kernel);
  return deleted;
}

}  // namespace

void OptimiseTraces(GridRouter& router) {
  Kernel& kernel = router.kernel;
  Dialogue& dialogue = router.dialogue;
  dialogue.BeepMessage("OPTIMALIZATION PASS 1");

  const SegmentCounts counts = kernel.CountSegmentsByLayer();
  std::vector<Layer> used;
  for (int layer = kFirstCopper; layer <= kLastCopper; ++layer) {
    if (counts.by_layer[layer] > 0) used.push_back(LayerOf(layer));
  }
  if (used.empty()) return router.Conclude("No Routed Traces on BOARD !");

  std::vector<std::pair<Layer, Layer>> pairs;
  for (std::size_t a = 0; a < used.size(); ++a) {
    // Takes each pair once, the lower layer first: layers 2, 3 and 5 give 2-3, 2-5 and 3-5. Only
    // pairs that some trace has segments on both layers of are kept.
    for (std::size_t b = a + 1; b < used.size(); ++b) {
      kernel.MarkLayerPair(used[a], used[b]);
      if (kernel.NextTraceFiltered({}, {kOnBothLayers, kOnBothLayers})) {
        pairs.emplace_back(used[a], used[b]);
      }
    }
  }
  // Needed even without pairs, as the second and third pass use the grid and its cell frame too.
  if (!NewBoardGrid(router)) return ShowSizeMessage(router);
  if (pairs.empty()) {
    router.Conclude("No Traces to OPTIMIZE");
  } else {
    MovePairSegments(router, pairs);
  }

  dialogue.BeepMessage("OPTIMALIZATION PASS 2");
  // Pairs come first, two entries each. As a group holds six, the layers of a pair always fall
  // into the same group, where a via between them shows as two bits.
  std::vector<Layer> order;
  for (const auto& [first, second] : pairs) {
    order.push_back(first);
    order.push_back(second);
  }
  for (const Layer layer : used) {
    if (std::ranges::find(order, layer) == order.end()) order.push_back(layer);
  }
  DropLoneVias(router, order);

  dialogue.BeepMessage("OPTIMALIZATION PASS 3");
  const int deleted = DeleteUnusedVias(router);
  RedrawScreen(kernel);
  router.Conclude("COMPLETED  Deleted VIAS -  " + std::to_string(deleted));
  kernel.CloseMenu();
}

}  // namespace etchwork::editing::grid_router
