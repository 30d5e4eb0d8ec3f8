// Placement grids: lines in two directions, on whose crossings (the nodes) components are put.
#pragma once

#include <array>
#include <vector>

#include "kernel/geometry.h"

namespace etchwork::placement {

inline constexpr int kGridCount = 4;
inline constexpr int kMostLines = 319;  // Of one grid, in one direction.
inline constexpr int kSnapModeCount = 4;
inline constexpr int kLargestSnapStep = 100;
inline constexpr int kRotationCount = 4;  // A rotation is so many quarter turns, from 0.

// An index into what is kept once for each direction. The X lines are the vertical ones.
enum Axis { kX, kY };
inline constexpr std::array kAxes{kX, kY};

template <typename T>
using PerAxis = std::array<T, 2>;

constexpr int Along(Axis axis, Point point) { return axis == kX ? point.x : point.y; }

using LineList = std::vector<int>;  // Strictly ascending.
using GridLines = PerAxis<LineList>;

struct Grid {
  GridLines lines;
  bool rotation_enabled = true;  // The grid turns with a component that stands across.

  bool operator==(const Grid&) const = default;
};

// The part of the setup that the automatic placers get too.
struct GridSetup {
  std::array<Grid, kGridCount> grids;
  std::array<int, kSnapModeCount> snap_steps{1, 25, 50, 100};
  int snap_mode = 1;
  PerAxis<int> clearance{100, 100};

  bool operator==(const GridSetup&) const = default;
  int SnapStep() const { return snap_steps[snap_mode]; }
};

// Lines `pitch` apart over the whole board area, in step with `origin`. The pitch is positive.
LineList EvenLines(int origin, int pitch);

// A line that is there already is not added again.
void InsertLine(LineList& lines, int value);

// Moves each line that is off the snap step up to a multiple of it.
LineList RoundLineList(LineList lines, int step);

// The lines on which a component in that rotation may stand.
GridLines NodeLines(const Grid& grid, int rotation, int snap_step);

// Of two that are equally near, the lower. There must be a line.
int NearestNode(const LineList& lines, int value);

// To multiples of the step, away from zero.
Point SnapToRaster(Point point, int step);

}  // namespace etchwork::placement
