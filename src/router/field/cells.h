// The 25-mil grid of the routing field, and the cells that a piece of copper takes up on it.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "router/tables/legs.h"

namespace etchwork::router {

inline constexpr int kCellPitch = 25;

// The nearest cell. It may lie outside the field.
constexpr int CellOf(int coordinate) {
  return (coordinate + kBoardLimit + kCellPitch / 2) / kCellPitch;
}
constexpr Point CellOf(Point at) { return {CellOf(at.x), CellOf(at.y)}; }
constexpr Box CellOf(const Box& box) { return {CellOf(box.least), CellOf(box.greatest)}; }

constexpr int CoordOf(int cell) { return cell * kCellPitch - kBoardLimit; }
constexpr Point CoordOf(Point cell) { return {CoordOf(cell.x), CoordOf(cell.y)}; }

inline constexpr int kWidestThinTrack = 15;  // It needs no cells but its own.

// Two tracks of the usual width in neighbouring rows lie this far apart, in mils. The router keeps
// that spacing between a track and all other copper.
inline constexpr int kUsualTrack = 13;
inline constexpr int kSpacing = kCellPitch - kUsualTrack;

// How many cells copper of this width needs to each side of its centre cell: one more for every
// two pitches, or part of them, by which it is wider than a thin track.
constexpr int ClearanceBand(int width) {
  constexpr int kBothSides = 2 * kCellPitch;
  return (width - kWidestThinTrack + kBothSides - 1) / kBothSides;
}

// The cells from `least` to `greatest`; none when these are the wrong way round.
struct CellRange {
  static constexpr int kUnlimited = 1 << 20;

  int least = -kUnlimited;
  int greatest = kUnlimited;

  constexpr CellRange Grown(int margin) const { return {least - margin, greatest + margin}; }

  bool operator==(const CellRange&) const = default;
};

// A box of cells whose corners may be cut off at 45 degrees. Pads, vias and the bands of tracks
// all have this form.
struct CellPatch {
  Box box;
  CellRange rising;   // Of x - y.
  CellRange falling;  // Of x + y.

  bool operator==(const CellPatch&) const = default;

  constexpr CellRange Row(int y) const {
    return {std::max({box.least.x, rising.least + y, falling.least - y}),
            std::min({box.greatest.x, rising.greatest + y, falling.greatest - y})};
  }
};

// The cells that lie less than `distance` mils from the box, in both x and y.
Box CellsNear(const Box& box, int distance);

// The cells whose centres lie nearer than `reach` mils, measured straight, to the box with `inset`
// mils taken off each side, in runs of rows of equal extent from bottom to top.
std::vector<CellPatch> CellsCloserThan(const Box& box, double inset, double reach);

// The line of cells that stands for a leg, from left to right or else upwards. The number of cells
// of a diagonal comes from x alone.
Segment FieldLine(const Segment& leg);

// Two diagonal tracks can cross between cells without sharing one. The wide band, which has one
// more line on each side of a diagonal, finds that.
enum class Band { kPlain, kWide };

// The cells of a leg, given in mils, with its clearance band.
CellPatch SegmentBand(const Segment& leg, int width, Band band = Band::kPlain);

// Lines of cells lie closer together across a diagonal than rows do, so cells beside a diagonal leg
// that lie outside its band can be too near it for the centre line of a track of the usual width.
// Nothing for a leg that is not diagonal.
std::optional<CellPatch> CellsBesideDiagonal(const Segment& leg, int width);

}  // namespace etchwork::router
