/*
 * Opens and closes a placement grid and adds, deletes or moves single lines in it. Insert and
 * Remove change the current lines and redraw the grid symbol at once, so the display follows the
 * list. LineNear finds the line meant by the cursor, and DragLine lets the user place one.
 */
#include "placement/interactive/grid_lines.h"

#include <cstdlib>

#include "placement/interactive/auto_grid_dialog.h"
#include "placement/interactive/cursor_grid.h"
#include "placement/interactive/menus.h"
#include "placement/interactive/pointing.h"

namespace etchwork::placement {
namespace {

struct Line {
  Axis axis;
  int value;
};

// Which of several lines within reach is meant. Vertical ones always go before horizontal ones.
enum class Preference { kFirst, kLastThenFirst };

std::optional<Line> LineNear(const GridLines& lines, Point cursor, Preference preference) {
  for (const Axis axis : kAxes) {
    const LineList& list = lines[axis];
    const auto is_near = [&](int line) {
      return std::abs(line - Along(axis, cursor)) <= kPickReach;
    };

    // The end of the list is tried before the search from its start, so of several lines in reach
    // the last one wins if it is among them.
    if (preference == Preference::kLastThenFirst && !list.empty() && is_near(list.back())) {
      return Line{axis, list.back()};
    }
    const auto first = std::ranges::find_if(list, is_near);
    if (first != list.end()) return Line{axis, *first};
  }
  return {};
}

void Insert(Placer& placer, Line line) {
  InsertLine(placer.CurrentLines()[line.axis], line.value);
  placer.display.RedrawGridSymbol(placer.CurrentLines());
}

void Remove(Placer& placer, Line line) {
  // Takes out every line of this axis with the value, so duplicates go together.
  std::erase(placer.CurrentLines()[line.axis], line.value);
  placer.display.RedrawGridSymbol(placer.CurrentLines());
}

std::optional<Line> DragLine(Placer& placer, Axis axis) {
  const auto draw_rubber_line = [&](Point cursor) {
    const auto [from, to] = LineExtent(axis, Along(axis, cursor));
    placer.kernel.DrawLine(from, to);
  };

  placer.console.ShowMessage("Set line to position you want");
  const auto point =
      PointLoop(placer.console, kPointMenu, CursorGridStep(placer.kernel), draw_rubber_line);
  // Empty when pointing ends without a point: AddLine then adds nothing, and MoveLine puts the old
  // line back.
  if (!point) return {};
  return Line{axis, Along(axis, *point)};
}

}  // namespace

void ChooseGrid(Placer& placer, int grid) {
  // Must come first, because ShowAutoGrid takes its title from the current grid.
  placer.current_grid = grid;
  ShowAutoGrid(placer);
  // The grids' menus are numbered in a row, beginning with that of grid 0.
  placer.kernel.OpenMenu(kFirstGridMenu + grid);
  placer.display.RedrawGridSymbol(placer.CurrentLines());
}

void LeaveGrid(Placer& placer) {
  placer.kernel.OpenMenu(kGridChoiceMenu);
  placer.display.RedrawZoneSymbol(placer.setup.zones);
}

void AddLine(Placer& placer, Axis axis) {
  // Tested before dragging, so the user is not asked to place a line for which there is no room.
  if (std::ssize(placer.CurrentLines()[axis]) >= kMostLines) {
    placer.console.Complain(axis == kX ? "Too many lines ... (HIT)" : "Too many lines .. (HIT)");
  } else if (const auto line = DragLine(placer, axis)) {
    Insert(placer, *line);
  }
}

void DeleteLine(Placer& placer, Point cursor) {
  const auto line = LineNear(placer.CurrentLines(), cursor, Preference::kLastThenFirst);
  if (!line) return placer.console.ErrorBeep();
  Remove(placer, *line);
}

void MoveLine(Placer& placer, Point cursor) {
  const Point snapped = placer.kernel.SnapPoint({}, cursor, CursorGridStep(placer.kernel));
  const auto line = LineNear(placer.CurrentLines(), snapped, Preference::kFirst);
  if (!line) return placer.console.ErrorBeep();

  // The old line is off the display while its new position is sought. The list is shorter by then,
  // so putting a line back needs no test against kMostLines.
  Remove(placer, *line);
  Insert(placer, DragLine(placer, line->axis).value_or(*line));
}

}  // namespace etchwork::placement
