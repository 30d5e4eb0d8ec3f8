// Finds, among many boxes, those that meet a given one, without a look at all the others.
#pragma once

#include <algorithm>
#include <vector>

#include "kernel/geometry.h"

namespace etchwork::check {

class BoxGrid {
 public:
  explicit BoxGrid(std::vector<Box> boxes);

  // Their indexes, in ascending order, of those for which `wanted` (given the index) holds.
  template <typename Wanted>
  std::vector<int> Meeting(const Box& box, Wanted wanted) const;

 private:
  Box CellsOf(const Box& box) const;
  int CellIndex(int column, int row) const { return row * side_ + column; }

  std::vector<Box> boxes_;
  int side_;  // Cells in a row, and in a column.
  Box area_ = Box::Empty();
  std::vector<std::vector<int>> cells_;
  std::vector<int> oversize_;  // Too large to be entered in each of their cells.
};

template <typename Wanted>
std::vector<int> BoxGrid::Meeting(const Box& box, Wanted wanted) const {
  std::vector<int> found;
  const auto look_through = [&](const std::vector<int>& indexes) {
    for (const int index : indexes) {
      if (wanted(index) && boxes_[index].Meets(box)) found.push_back(index);
    }
  };

  look_through(oversize_);
  const Box cells = CellsOf(box);
  for (int row = cells.least.y; row <= cells.greatest.y; ++row) {
    for (int column = cells.least.x; column <= cells.greatest.x; ++column) {
      look_through(cells_[CellIndex(column, row)]);
    }
  }

  std::ranges::sort(found);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace etchwork::check
