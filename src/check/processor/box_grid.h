// Finds, among many boxes, those that meet a given one, without a look at all the others.
#pragma once

#include <vector>

#include "kernel/geometry.h"

namespace etchwork::check {

class BoxGrid {
 public:
  explicit BoxGrid(std::vector<Box> boxes);

  // Their indexes from `first` on, in ascending order.
  std::vector<int> Meeting(const Box& box, int first = 0) const;

 private:
  Box CellsOf(const Box& box) const;
  int CellIndex(int column, int row) const { return row * side_ + column; }

  std::vector<Box> boxes_;
  int side_;  // Cells in a row, and in a column.
  Box area_ = Box::Empty();
  std::vector<std::vector<int>> cells_;
  std::vector<int> oversize_;  // Too large to be entered in each of their cells.
};

}  // namespace etchwork::check
