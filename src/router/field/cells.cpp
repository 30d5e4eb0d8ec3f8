#include "router/field/cells.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace etchwork::router {
namespace {

constexpr bool IsOnGrid(Point at) { return at.x % kCellPitch == 0 && at.y % kCellPitch == 0; }

// The multiples of the pitch that lie less than `distance` from the span, counted in pitches.
constexpr CellRange PitchesNear(int least, int greatest, int distance) {
  return {FloorDivide(least - distance, kCellPitch) + 1,
          FloorDivide(greatest + distance - 1, kCellPitch)};
}

// Diagonal lines of cells lie closer together than rows do, so a very wide track covers more of
// them than its clearance band has.
constexpr int DiagonalBand(int width) {
  constexpr double kLinePitch = kCellPitch / std::numbers::sqrt2;
  return std::max(ClearanceBand(width), static_cast<int>((width / kLinePitch + 1) / 2));
}

// The box with a band around it whose corners are cut off.
CellPatch WithBand(const Box& core, int width) {
  const CellRange rising{core.least.x - core.greatest.y, core.greatest.x - core.least.y};
  const CellRange falling{core.least.x + core.least.y, core.greatest.x + core.greatest.y};
  return {core.Grown(ClearanceBand(width)), rising.Grown(DiagonalBand(width)),
          falling.Grown(DiagonalBand(width))};
}

// The cells of a diagonal leg within the box, on the lines that pass less than `reach` from its
// centre line, counted along x, and on `extra` lines more on each side.
CellPatch AlongDiagonal(const Segment& leg, const Box& box, int reach, int extra) {
  const Point step = Direction8(leg.from, leg.to);
  const bool rises = step.x == step.y;
  const Point start = leg.from - kBoardArea.least;
  const int line = rises ? start.x - start.y : start.x + start.y;

  CellPatch patch{box};
  (rises ? patch.rising : patch.falling) = PitchesNear(line, line, reach).Grown(extra);
  return patch;
}

}  // namespace

Box CellsNear(const Box& box, int distance) {
  const Point least = box.least - kBoardArea.least;
  const Point greatest = box.greatest - kBoardArea.least;
  const CellRange x = PitchesNear(least.x, greatest.x, distance);
  const CellRange y = PitchesNear(least.y, greatest.y, distance);
  return {{x.least, y.least}, {x.greatest, y.greatest}};
}

std::vector<CellPatch> CellsCloserThan(const Box& box, double inset, double reach) {
  const double least_x = box.least.x + inset;
  const double greatest_x = box.greatest.x - inset;
  const double least_y = box.least.y + inset;
  const double greatest_y = box.greatest.y - inset;
  // The cells in the upright box that reaches as far, counted from the edge of the field.
  const auto first = [](double at) { return static_cast<int>(std::floor(at / kCellPitch)) + 1; };
  const auto last = [](double at) { return static_cast<int>(std::ceil(at / kCellPitch)) - 1; };

  std::vector<CellPatch> rows;
  const int top = last(greatest_y + reach + kBoardLimit);
  for (int y = first(least_y - reach + kBoardLimit); y <= top; ++y) {
    const double centre = CoordOf(y);
    const double off = std::max({least_y - centre, centre - greatest_y, 0.0});
    if (off >= reach) continue;

    const double half = std::sqrt(reach * reach - off * off);
    const CellRange row{first(least_x - half + kBoardLimit), last(greatest_x + half + kBoardLimit)};
    if (!rows.empty() && rows.back().box.greatest.y == y - 1 && rows.back().Row(y - 1) == row) {
      ++rows.back().box.greatest.y;
    } else {
      rows.push_back({{{row.least, y}, {row.greatest, y}}});
    }
  }
  return rows;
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
  const Box core = CellsNear(leg.AsBox(), kCellPitch);
  if (IsOrthogonal(leg.from, leg.to)) return WithBand(core, width);

  const int reach = IsOnGrid(leg.from) && IsOnGrid(leg.to) ? kCellPitch : 2 * kCellPitch;
  const int extra = DiagonalBand(width) + (band == Band::kWide ? 1 : 0);
  return AlongDiagonal(leg, core.Grown(ClearanceBand(width)), reach, extra);
}

std::optional<CellPatch> CellsBesideDiagonal(const Segment& leg, int width) {
  if (IsOrthogonal(leg.from, leg.to)) return {};

  const double centres_apart = kSpacing + (width + kUsualTrack) / 2.0;
  const int reach = static_cast<int>(std::ceil(centres_apart * std::numbers::sqrt2));
  const Box core = CellsNear(leg.AsBox(), kCellPitch);
  return AlongDiagonal(leg, core.Grown(ClearanceBand(width)), reach, 0);
}

}  // namespace etchwork::router
