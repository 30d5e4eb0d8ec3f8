// The grid before a search: pins, vias, the outline and the traces of the board, as cells.
#include <cmath>
#include <cstdlib>

#include "editing/grid_router/grid_router.h"
#include "modules/tones.h"

namespace etchwork::editing::grid_router {
namespace {

// Pins are marked at this shift; vias, the outline and the lines of traces at kMarkShift.
constexpr int kHoleShift = 6;
constexpr int kMarkShift = 2;
constexpr int kPinValue = 1;
constexpr int kViaValue = 19;
// Traces use index + 1, so 1 for the pair's first layer and 2 for its second; 3 has both bits.
constexpr int kBothLayersValue = 3;
constexpr int kMetCopperValue = 2;
constexpr int kOutsidePairValue = 32;
// Combined by OR with layer codes of at most 2 and, for memory traces, four times the code. Those
// stay at 10 or below, so this bit never collides with them.
constexpr int kSupplyValue = 32;

constexpr Sound kPreprocessingClick{100, kClockTick};

// Rounds halves upward on both sides of zero: 1.5 pitches give 2 and -1.5 give -1. A plain cast
// would truncate towards zero and make the cells around zero uneven.
int RoundedCells(int mils) {
  return static_cast<int>(std::floor(static_cast<double>(mils) / kPitch + 0.5));
}

// A pin well away from its cell's centre reaches into the next cell, where a trace would touch it:
// that cell is closed too.
void MarkPinOffGrid(GridRouter& router, Point at, Point cell) {
  const Point off = at - router.PlaceOf(cell);
  // The limit is a quarter of the pitch, exclusive. Multiplying the offset by 4 avoids the
  // rounding of an integer division.
  const auto side = [](int mils) { return 4 * mils > kPitch ? 1 : 4 * mils < -kPitch ? -1 : 0; };
  const Point toward{side(off.x), side(off.y)};
  if (toward == Point{0, 0}) return;
  // A pin off on both axes closes three cells: with toward at (1, -1) these are the right, the
  // lower and the diagonal neighbour. With one axis off, the zero step is the pin's own cell,
  // which MarkPins has already marked.
  for (const Point step : {Point{toward.x, 0}, Point{0, toward.y}, toward}) {
    if (step != Point{0, 0}) router.grid.MarkCell(cell + step, kHoleShift, kPinValue);
  }
}

// Besides marking the pins, this compares each pin's cell with the one before it, also across
// components, and counts how often the row and the column change. The counts set the router's
// preference.
void MarkPins(GridRouter& router) {
  Kernel& kernel = router.kernel;
  int row_changes = 0;
  int column_changes = 0;
  std::optional<Point> previous;
  for (const Component& component : kernel.Components()) {
    for (const PadRecord& pad : kernel.ComponentPins(component.id)) {
      const Point cell = router.CellOf(pad.at);
      router.grid.MarkCell(cell, kHoleShift, kPinValue);
      MarkPinOffGrid(router, pad.at, cell);
      if (previous) {
        row_changes += cell.y != previous->y;
        column_changes += cell.x != previous->x;
      }
      previous = cell;
    }
  }
  // Pins at cells (1, 1), (2, 1) and (3, 2) change row once and column twice, which gives 1. A tie
  // gives 0, and so does a board without pins.
  router.preference = row_changes < column_changes ? 1 : 0;
}

void MarkVias(GridRouter& router) {
  for (const Via& via : router.kernel.Vias()) {
    router.grid.MarkCell(router.CellOf(via.at), kMarkShift, kViaValue);
  }
}

void MarkBoardOutline(GridRouter& router) {
  RoutingGridCalls& grid = router.grid;
  if (const auto outline = router.kernel.GetBoardOutline()) {
    grid.MovePen({0, 0});
    for (const TracePoint& point : router.kernel.TracePoints(outline->trace)) {
      grid.MarkLine(router.CellOf(point.at), kMarkShift, kBothLayersValue);
    }
  }
  // FrameOver puts the lowest corner of the extent in cell 1, so lines at 0 and at size + 1 ring
  // the area from just outside. The corner list ends at the start to close the ring.
  const Point far = router.cells.size + Point{1, 1};
  grid.MovePen({0, 0});
  for (const Point corner : {Point{0, far.y}, far, Point{far.x, 0}, Point{0, 0}}) {
    grid.MarkLine(corner, kMarkShift, kBothLayersValue);
  }
}

// A net that cannot be found counts as a signal net.
bool IsSupplyNet(Kernel& kernel, NetId net) {
  const auto found = kernel.GetNet(net);
  return found && (found->flags & kNetSupply) != 0;
}

void MarkSignalTrace(GridRouter& router, const Trace& trace, const LayerPair& pair) {
  RoutingGridCalls& grid = router.grid;
  const int supply = IsSupplyNet(router.kernel, trace.net) ? kSupplyValue : 0;
  bool after_pair_segment = false;
  for (const auto& [from, to] : router.kernel.TraceSegments(trace.id)) {
    const Point start = router.CellOf(from.at);
    const Point end = router.CellOf(to.at);
    const auto index = pair.IndexOf(from.layer);
    // A segment on a layer outside the pair still gets a mark, of its own value. Clearing the flag
    // makes the next segment on the pair mark its start cell itself.
    if (!index) {
      grid.MovePen(start);
      grid.MarkLine(end, kMarkShift, kOutsidePairValue);
      after_pair_segment = false;
      continue;
    }
    if (pair.vias) {
      grid.MarkCell(end, kMarkShift, kBothLayersValue);
      // The start is the previous segment's end, already marked when that segment was on the pair,
      // so only the first of a run needs this.
      if (!after_pair_segment) grid.MarkCell(start, kMarkShift, kBothLayersValue);
    }
    after_pair_segment = true;
    grid.MovePen(start);
    // A supply trace on the second layer gives 2 | 32, which is 34; a signal trace there gives 2.
    if (grid.MarkLine(end, kMarkShift, (*index + 1) | supply)) {
      grid.MarkCell(end, kHoleShift, kMetCopperValue);
    }
  }
}

void MarkMemoryTrace(GridRouter& router, const Trace& trace, const LayerPair& pair) {
  RoutingGridCalls& grid = router.grid;
  for (const auto& [from, to] : router.kernel.TraceSegments(trace.id)) {
    const Point start = router.CellOf(from.at);
    const Point end = router.CellOf(to.at);
    const auto index = pair.IndexOf(from.layer);
    // A segment outside the pair gets code 0 here, unlike in MarkSignalTrace, which has a separate
    // value for it.
    const int code = index ? *index + 1 : 0;
    grid.MovePen(start);
    if (!grid.MarkLine(end, kMarkShift, code)) continue;
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    // Only short segments, of at most two cells counted along both axes together, get the extra
    // marks at their ends.
    if (std::abs(dx) + std::abs(dy) > 2) continue;
    // The diagonal's direction is kept in the value. With code 2, a step of (1, 1) gives 2 | 32 =
    // 34, and a step of (1, -1) gives 8 | 2 | 32 = 42.
    int value = (dx > 0) == (dy > 0) ? 0 : 4 * code;
    value |= code | kSupplyValue;
    grid.MarkCell(start, kMarkShift, value);
    grid.MarkCell(end, kMarkShift, value);
  }
}

void ShowRouteStatus(GridRouter& router, const LayerPair& pair) {
  std::string note = "ON SIDE(s)*" + router.LayerName(pair.first) + "*";
  if (!pair.single()) note += router.LayerName(pair.second) + "*";
  if (pair.mode == Mode::kSupply) note += "SPLY*";
  if (pair.mode == Mode::kMemory) note += "MEM*";
  if (pair.vias) note += "VIA*";
  router.dialogue.ShowStatusNote(note);
}

void MarkTraces(GridRouter& router, const LayerPair& pair) {
  const auto outline = router.kernel.GetBoardOutline();
  for (const Trace& trace : router.kernel.Traces()) {
    // The outline is stored as a trace too, but MarkBoardOutline has already marked it.
    if (!outline || trace.id != outline->trace) MarkTrace(router, trace.id, pair);
  }
}

}  // namespace

Point CellFrame::CellOf(Point at) const {
  return {RoundedCells(at.x + offset.x), RoundedCells(at.y + offset.y)};
}

// Gives the centre of the cell, so CellOf of the result returns the same cell. The reverse does
// not hold: a place off the grid comes back moved to the centre.
Point CellFrame::PlaceOf(Point cell) const {
  return {kPitch * cell.x - offset.x, kPitch * cell.y - offset.y};
}

CellFrame FrameOver(const Box& extent) {
  CellFrame frame;
  // The offset is a whole number of pitches, which keeps the board's own grid lines. A least x of
  // 2.3 pitches rounds to 2 and gives an offset of -1 pitch, so that corner lands at 1.3, in cell
  // 1.
  frame.offset = {kPitch - kPitch * RoundedCells(extent.least.x),
                  kPitch - kPitch * RoundedCells(extent.least.y)};
  // CellOf uses the offset, so this must come after it is set. The size is the number of the last
  // cell, as cells count from 1.
  frame.size = frame.CellOf(extent.greatest);
  return frame;
}

// Nullopt means that the window option is on without a window drawn, or that the board has no
// outline.
std::optional<Box> GridExtent(GridRouter& router) {
  Kernel& kernel = router.kernel;
  if (router.settings.window) {
    const auto element = kernel.NextSymbolElement(kRouteWindow, 0);
    if (!element) return std::nullopt;
    return Box::Spanning(element->at, element->at + element->extent);
  }
  const auto outline = kernel.GetBoardOutline();
  if (!outline) return std::nullopt;
  return outline->box;
}

void ShowSizeMessage(GridRouter& router) {
  const std::string_view message =
      router.settings.window ? "WINDOW TO LARGE !!" : "BOARD TO LARGE USE WINDOW OPTION !!";
  router.dialogue.AlertMessage(message);
  router.dialogue.ShowStatusNote(message);
  router.verdict = message;
}

bool CheckGridSize(GridRouter& router) {
  const auto extent = GridExtent(router);
  // The router's frame is replaced before the test, so it has changed even when the answer is
  // false.
  if (extent) router.cells = FrameOver(*extent);
  if (!extent || !router.grid.TestGridSize(router.cells.size.x, router.cells.size.y)) {
    ShowSizeMessage(router);
    return false;
  }
  return true;
}

// Looks the trace up by its id and does nothing when it is gone. The pair's mode decides which
// coding of the cells is used.
void MarkTrace(GridRouter& router, TraceId trace, const LayerPair& pair) {
  const auto found = router.kernel.GetTrace(trace);
  if (!found) return;
  if (pair.mode == Mode::kMemory) {
    MarkMemoryTrace(router, *found, pair);
  } else {
    MarkSignalTrace(router, *found, pair);
  }
}

void PrepareGrid(GridRouter& router, const LayerPair& pair) {
  ShowRouteStatus(router, pair);
  const Preparation wanted{pair, router.settings.window};
  // A grid prepared for the same pair and window setting is kept. The comparison does not see
  // changes to the board, so a trace laid since then has to be marked through MarkTrace.
  if (router.prepared && *router.prepared == wanted) return;

  for (int twice = 0; twice < 2; ++twice) {
    router.frame.speaker.Tone(kPreprocessingClick);
    router.dialogue.ShowMessage("PREPROCESSING IN PROGRESS");
  }
  const auto extent = GridExtent(router);
  if (!extent) return;
  // All the marking below converts places through this frame, so it must be set first.
  router.cells = FrameOver(*extent);
  if (!router.grid.NewGrid(router.cells.size.x, router.cells.size.y)) return;
  // Recorded only once the new grid exists, so a failed attempt is not taken for a prepared grid
  // at the next call.
  router.prepared = wanted;

  MarkPins(router);
  MarkVias(router);
  MarkBoardOutline(router);
  MarkTraces(router, pair);
}

}  // namespace etchwork::editing::grid_router
