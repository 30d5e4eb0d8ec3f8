// Regions of the board, as lists of rectangles. Their order matters: of equally good nodes, the one
// in the earlier rectangle is taken.
#pragma once

#include <span>
#include <vector>

#include "kernel/geometry.h"

namespace etchwork::placement {

using Region = std::vector<Box>;

inline constexpr int kMostRectangles = 2000;  // What would go beyond is left out of a region.

// The part of the board within `radius` of one of the pins, in x and in y.
Region NetSquares(int radius, std::span<const Point> pins, const Box& board);

Region IntersectRegions(const Region& first, const Region& second);

// The same area in rectangles that share at most an edge. Some of them may be empty.
Region MergeRegions(const Region& rectangles);

}  // namespace etchwork::placement
