/*
 * Builds and rounds ascending lists of grid lines and finds the nodes on them. The lists must stay
 * sorted, as InsertLine searches by halves and NearestNode relies on the order for ties.
 */
#include "placement/grid.h"

#include <algorithm>
#include <cstdlib>

namespace etchwork::placement {

LineList EvenLines(int origin, int pitch) {
  LineList lines;
  // The lowest line in step with the origin.
  int value = std::abs((origin + kBoardLimit) % pitch) - kBoardLimit;
  for (; value < kBoardLimit && std::ssize(lines) < kMostLines; value += pitch) {
    lines.push_back(value);
  }
  return lines;
}

void InsertLine(LineList& lines, int value) {
  const auto place = std::lower_bound(lines.begin(), lines.end(), value);
  if (place == lines.end() || *place != value) lines.insert(place, value);
}

// A negative line skips a multiple on its way up, and so may pass its neighbour.
LineList RoundLineList(LineList lines, int step) {
  for (int& value : lines) {
    // At step 50, 130 becomes 150, but -130 becomes -50 and passes -100, hence the sort.
    if (value % step != 0) value = step * (value / step + 1);
  }
  std::ranges::sort(lines);
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

GridLines NodeLines(const Grid& grid, int rotation, int snap_step) {
  // An odd number of quarter turns swaps the two lists.
  const bool turned = grid.rotation_enabled && rotation % 2 != 0;
  return {RoundLineList(grid.lines[turned ? kY : kX], snap_step),
          RoundLineList(grid.lines[turned ? kX : kY], snap_step)};
}

int NearestNode(const LineList& lines, int value) {
  return std::ranges::min(lines, {}, [value](int line) { return std::abs(line - value); });
}

Point SnapToRaster(Point point, int step) {
  const auto snapped = [step](int value) {
    // At step 50, (130 + 49) / 50 = 3 gives 150, and -130 gives -150.
    return Sign(value) * ((std::abs(value) + step - 1) / step) * step;
  };
  return {snapped(point.x), snapped(point.y)};
}

}  // namespace etchwork::placement
