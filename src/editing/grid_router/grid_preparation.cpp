// The grid before a search: pins, vias, the outline and the traces of the board, as cells.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editing/grid_router/closures.h"
#include "editing/grid_router/copper.h"
#include "editing/grid_router/grid_preparation.h"
#include "editing/grid_router/grid_router.h"
#include "modules/tones.h"

namespace etchwork::editing::grid_router {
namespace {

constexpr int kSupplyValue = 32;  // With the layer code of a supply trace: no via beside it.

constexpr Sound kPreprocessingClick{100, kClockTick};

int RoundedCells(int mils) {
  return static_cast<int>(std::floor(static_cast<double>(mils) / kPitch + 0.5));
}

// A pin is a hole on the layers of the pair where its pad has copper; a pad on one side only is
// neither reached nor in the way on the other.
void MarkPins(GridRouter& router, const LayerPair& pair) {
  Kernel& kernel = router.kernel;
  const int first = LayerBit(pair.first);
  const int second = pair.single() ? 0 : LayerBit(pair.second);
  int row_changes = 0;
  int column_changes = 0;
  std::optional<Point> previous;
  for (const Component& component : kernel.Components()) {
    for (const PadRecord& pad : kernel.ComponentPins(component.id)) {
      const Point cell = router.CellOf(pad.at);
      const int layers = PadLayers(PadCopper(kernel, component, pad));
      if ((layers & first) != 0 && (second == 0 || (layers & second) != 0)) {
        router.grid.MarkCell(cell, kMarkPin);
      } else {
        router.grid.MarkPad(cell, ((layers & first) != 0 ? CellMark::kFirstLayer : 0) |
                                      ((layers & second) != 0 ? CellMark::kSecondLayer : 0));
      }
      if (previous) {
        row_changes += cell.y != previous->y;
        column_changes += cell.x != previous->x;
      }
      previous = cell;
    }
  }
  router.preference = row_changes < column_changes ? 1 : 0;
}

void MarkVias(GridRouter& router) {
  for (const Via& via : router.kernel.Vias()) {
    router.grid.MarkCell(router.CellOf(via.at), kMarkVia);
  }
}

void MarkBoardOutline(GridRouter& router) {
  RoutingGridCalls& grid = router.grid;
  if (const auto outline = router.kernel.GetBoardOutline()) {
    grid.MovePen({0, 0});
    for (const TracePoint& point : router.kernel.TracePoints(outline->trace)) {
      grid.MarkLine(router.CellOf(point.at), kMarkBothLayers);
    }
  }
  const Point far = router.cells.size + Point{1, 1};
  grid.MovePen({0, 0});
  for (const Point corner : {Point{0, far.y}, far, Point{far.x, 0}, Point{0, 0}}) {
    grid.MarkLine(corner, kMarkBothLayers);
  }
}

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
    if (!index) {
      grid.MovePen(start);
      grid.MarkLine(end, kMarkOutsidePair);
      after_pair_segment = false;
      continue;
    }
    if (pair.vias) {
      grid.MarkCell(end, kMarkBothLayers);
      if (!after_pair_segment) grid.MarkCell(start, kMarkBothLayers);
    }
    after_pair_segment = true;
    grid.MovePen(start);
    if (grid.MarkLine(end, kLayerShift, (*index + 1) | supply)) {
      grid.MarkCell(end, kMarkNoVia);
    }
  }
}

void MarkMemoryTrace(GridRouter& router, const Trace& trace, const LayerPair& pair) {
  RoutingGridCalls& grid = router.grid;
  for (const auto& [from, to] : router.kernel.TraceSegments(trace.id)) {
    const Point start = router.CellOf(from.at);
    const Point end = router.CellOf(to.at);
    const auto index = pair.IndexOf(from.layer);
    const int code = index ? *index + 1 : 0;
    grid.MovePen(start);
    if (!grid.MarkLine(end, kLayerShift, code)) continue;
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    if (std::abs(dx) + std::abs(dy) > 2) continue;
    int value = (dx > 0) == (dy > 0) ? 0 : 4 * code;
    value |= code | kSupplyValue;
    grid.MarkCell(start, kLayerShift, value);
    grid.MarkCell(end, kLayerShift, value);
  }
}

// The grid serves the supply and the signal nets alike, so it keeps room for the wider.
int WidestTrack(GridRouter& router) {
  return std::max(
      {router.Width(Mode::kSignal), router.Width(Mode::kSupply), router.Width(Mode::kMemory)});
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
    if (!outline || trace.id != outline->trace) MarkTrace(router, trace.id, pair);
  }
}

}  // namespace

Point CellFrame::CellOf(Point at) const {
  return {RoundedCells(at.x + offset.x), RoundedCells(at.y + offset.y)};
}

Point CellFrame::PlaceOf(Point cell) const {
  return {kPitch * cell.x - offset.x, kPitch * cell.y - offset.y};
}

CellFrame FrameOver(const Box& extent) {
  CellFrame frame;
  frame.offset = {kPitch - kPitch * RoundedCells(extent.least.x),
                  kPitch - kPitch * RoundedCells(extent.least.y)};
  frame.size = frame.CellOf(extent.greatest);
  return frame;
}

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
  if (extent) router.cells = FrameOver(*extent);
  if (!extent || !router.grid.TestGridSize(router.cells.size.x, router.cells.size.y)) {
    ShowSizeMessage(router);
    return false;
  }
  return true;
}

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
  const Preparation wanted{pair, router.settings.window, WidestTrack(router)};
  if (router.prepared && *router.prepared == wanted) return;

  for (int twice = 0; twice < 2; ++twice) {
    router.frame.speaker.Tone(kPreprocessingClick);
    router.dialogue.ShowMessage("PREPROCESSING IN PROGRESS");
  }
  const auto extent = GridExtent(router);
  if (!extent) return;
  router.cells = FrameOver(*extent);
  if (!router.grid.NewGrid(router.cells.size.x, router.cells.size.y)) return;
  router.prepared = wanted;

  MarkPins(router, pair);
  MarkVias(router);
  MarkBoardOutline(router);
  MarkTraces(router, pair);
  CloseAroundCopper(router, pair, wanted.width);
}

}  // namespace etchwork::editing::grid_router
