#include "router/field/cells.h"

#include <utility>

namespace etchwork::router {
namespace {

constexpr bool IsOnGrid(Point at) { return at.x % kCellPitch == 0 && at.y % kCellPitch == 0; }

// The multiples of the pitch that lie less than `distance` from the span, counted in pitches.
constexpr CellRange PitchesNear(int least, int greatest, int distance) {
  return {FloorDivide(least - distance, kCellPitch) + 1,
          FloorDivide(greatest + distance - 1, kCellPitch)};
}

// The box and every cell within a city-block distance of `band` from it.
CellPatch WithDiamondBand(const Box& core, int band) {
  const CellRange rising{core.least.x - core.greatest.y, core.greatest.x - core.least.y};
  const CellRange falling{core.least.x + core.least.y, core.greatest.x + core.greatest.y};
  return {core.Grown(band), rising.Grown(band), falling.Grown(band)};
}

}  // namespace

Box CellsNear(const Box& box, int distance) {
  const Point least = box.least - kBoardArea.least;
  const Point greatest = box.greatest - kBoardArea.least;
  const CellRange x = PitchesNear(least.x, greatest.x, distance);
  const CellRange y = PitchesNear(least.y, greatest.y, distance);
  return {{x.least, y.least}, {x.greatest, y.greatest}};
}

Segment FieldLine(const Segment& leg) {
  Point from = CellOf(leg.from);
  Point to = CellOf(leg.to);
  if (std::pair(to.x, to.y) < std::pair(from.x, from.y)) std::swap(from, to);
  if (from.x == to.x) return {from, to};
  return {from, from + Direction8(from, to) * (to.x - from.x)};
}

// A leg with an end off the grid lies between cells, and takes up those on both of its sides.
CellPatch SegmentBand(const Segment& leg, int width, Band band) {
  const int clearance = ClearanceBand(width);
  const Box core = CellsNear(leg.AsBox(), kCellPitch);
  if (IsOrthogonal(leg.from, leg.to)) return WithDiamondBand(core, clearance);

  const Point step = Direction8(leg.from, leg.to);
  const bool rises = step.x == step.y;
  const Point start = leg.from - kBoardArea.least;
  const int line = rises ? start.x - start.y : start.x + start.y;
  const int reach = IsOnGrid(leg.from) && IsOnGrid(leg.to) ? kCellPitch : 2 * kCellPitch;

  CellPatch patch{core.Grown(clearance)};
  (rises ? patch.rising : patch.falling) =
      PitchesNear(line, line, reach).Grown(clearance + (band == Band::kWide ? 1 : 0));
  return patch;
}

}  // namespace etchwork::router
