/*
 * Sorts the indexes of many boxes into a square grid of cells over their joint area, so that a
 * search visits only the cells under the box asked about. The constructor must know the whole area
 * before it enters a box, since CellsOf, which Meeting uses too, places everything relative to it.
 */
#include "check/processor/box_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace etchwork::check {
namespace {

constexpr int kMostCellsOfBox = 512;

int CellCount(const Box& cells) { return (cells.Width() + 1) * (cells.Height() + 1); }

// Places beyond the span belong to its first or last cell.
int CellAlong(int offset, int span, int cell_count) {
  // The added 1 keeps the greatest offset in the last cell and the divisor above zero: with a span
  // of 99 and 5 cells, offset 99 gives 495 / 100 = 4.
  return std::clamp(offset * cell_count / (std::max(span, 0) + 1), 0, cell_count - 1);
}

}  // namespace

BoxGrid::BoxGrid(std::vector<Box> boxes)
    : boxes_(std::move(boxes)),
      side_(1 + Truncate(std::sqrt(static_cast<double>(boxes_.size())) / 2)),
      cells_(static_cast<std::size_t>(side_) * side_) {
  for (const Box& box : boxes_) area_ = area_.Joined(box);

  for (int index = 0; index < std::ssize(boxes_); ++index) {
    const Box cells = CellsOf(boxes_[index]);
    if (CellCount(cells) > kMostCellsOfBox) {
      oversize_.push_back(index);
      continue;
    }
    for (int row = cells.least.y; row <= cells.greatest.y; ++row) {
      for (int column = cells.least.x; column <= cells.greatest.x; ++column) {
        cells_[CellIndex(column, row)].push_back(index);
      }
    }
  }
}

Box BoxGrid::CellsOf(const Box& box) const {
  const auto cell_of = [this](Point point) {
    const Point offset = point - area_.least;
    return Point{CellAlong(offset.x, area_.Width(), side_),
                 CellAlong(offset.y, area_.Height(), side_)};
  };
  return {cell_of(box.least), cell_of(box.greatest)};
}

}  // namespace etchwork::check
