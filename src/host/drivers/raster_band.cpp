/*
 * Inks or erases dots in a band stored row by row. ThinLine, Stroke and Sweep break their figures
 * down into lines, ellipses and quadrangles, and these into row spans, whose dots Span sets to the
 * current ink. What reaches past the band is clipped on the way. PassBytes reads the dots back for
 * one pass of the head.
 */
#include "host/drivers/raster_band.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace etchwork::host {
namespace {

using Spot = RasterBand::Spot;

Spot SpotOf(Point dot) { return {static_cast<double>(dot.x), static_cast<double>(dot.y)}; }
Spot operator+(Spot a, Spot b) { return {a.row + b.row, a.column + b.column}; }
Spot operator-(Spot a, Spot b) { return {a.row - b.row, a.column - b.column}; }

// The whole numbers from `least` to `greatest`, as far as they lie in 0 to count - 1.
auto WholeNumbers(double least, double greatest, int count) {
  // From 2.3 to 5.0 this gives 3, 4 and 5. The upper bound is clamped to no less than `first`, so
  // an interval wholly off the band gives an empty range, not a reversed one.
  const int first = std::clamp(Truncate(std::ceil(least)), 0, count);
  return std::views::iota(first, std::clamp(Truncate(std::floor(greatest)) + 1, first, count));
}

// Halves go the same way on both sides of zero, so that a line continues from band to band.
double Nearest(double value) { return std::floor(value + 0.5); }

}  // namespace

// columns_ is declared before dots_, so the clamped count is ready when the dots are sized.
RasterBand::RasterBand(int columns, bool inked)
    : columns_(std::max(columns, 0)), dots_(static_cast<std::size_t>(kRows) * columns_, inked) {}

void RasterBand::ThinLine(const Segment& line) { Line(SpotOf(line.from), SpotOf(line.to)); }

void RasterBand::Stroke(const Segment& line, Spot brush_radii) {
  ThinLine(line);
  if (brush_radii.row <= 0 || brush_radii.column <= 0) return;

  const Spot from = SpotOf(line.from);
  const Spot to = SpotOf(line.to);
  Ellipse(from, brush_radii);
  if (line.from == line.to) return;
  Ellipse(to, brush_radii);

  // Measured in its own radii the brush is a circle, whose tangents are easy to find.
  const Spot way{(to.row - from.row) / brush_radii.row,
                 (to.column - from.column) / brush_radii.column};
  const double length = std::hypot(way.row, way.column);
  // A quarter turn in the scaled space, brought back to dots. With radii of 3 rows and 2 columns,
  // a line along a row gets a side of 3 rows.
  const Spot side{-way.column / length * brush_radii.row, way.row / length * brush_radii.column};
  Quadrangle({from + side, to + side, to - side, from - side});
}

void RasterBand::Sweep(const Segment& line, const Segment& way_of_its_start) {
  const Spot along = SpotOf(line.to) - SpotOf(line.from);
  const Spot first = SpotOf(way_of_its_start.from);
  const Spot last = SpotOf(way_of_its_start.to);
  const std::array corners{first, first + along, last + along, last};

  // The filling alone may miss a figure thinner than a dot, as no whole column need lie between
  // its edges; the four lines below still leave dots there.
  Quadrangle(corners);
  Spot previous = corners.back();
  for (const Spot corner : corners) {
    Line(previous, corner);
    previous = corner;
  }
}

std::string RasterBand::PassBytes(int top_row) const {
  std::string bytes(columns_, '\0');
  for (int pin = 0; pin < kPins; ++pin) {
    // The pins read rows top_row, top_row + 3 and so on to top_row + 21, which must lie within the
    // band, as nothing is checked here.
    const int row_start = (top_row + pin * kPasses) * columns_;
    for (int column = 0; column < columns_; ++column) {
      if (dots_[row_start + column]) bytes[column] |= static_cast<char>(0x80 >> pin);
    }
  }
  // Without ink the search gives npos, and adding one wraps it to zero, so the string becomes
  // empty.
  bytes.resize(bytes.find_last_not_of('\0') + 1);
  return bytes;
}

void RasterBand::Line(Spot from, Spot to) {
  const Spot way = to - from;
  const auto [left, right] = std::minmax(from.column, to.column);
  const auto [top, bottom] = std::minmax(from.row, to.row);

  // Stepping along the longer axis leaves no gaps. The strict comparison also ensures that way.row
  // is not zero here; a line of no length goes to the next branch.
  if (std::abs(way.row) > std::abs(way.column)) {
    for (const int row : WholeNumbers(top, bottom, kRows)) {
      const double column = Nearest(from.column + (row - from.row) * way.column / way.row);
      Span(row, column, column);
    }
  } else if (way.row == 0) {
    Span(Truncate(top), left, right);
  } else {
    for (const int column : WholeNumbers(left, right, columns_)) {
      const double row = Nearest(from.row + (column - from.column) * way.row / way.column);
      Span(Truncate(row), column, column);
    }
  }
}

void RasterBand::Ellipse(Spot centre, Spot radii) {
  for (const int row : WholeNumbers(centre.row - radii.row, centre.row + radii.row, kRows)) {
    const double height = (row - centre.row) / radii.row;
    const double half = radii.column * std::sqrt(std::max(1 - height * height, 0.0));
    Span(row, centre.column - half, centre.column + half);
  }
}

// It is convex, so each row crosses it once.
void RasterBand::Quadrangle(const std::array<Spot, 4>& corners) {
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Spot::row);
  for (const int row : WholeNumbers(top.row, bottom.row, kRows)) {
    double left = std::numeric_limits<double>::max();
    double right = -left;
    Spot from = corners.back();
    for (const Spot to : corners) {
      const Spot way = to - from;
      // Level edges are skipped, as they would divide by zero; their ends are found through the
      // neighbouring edges, since a corner on the row counts as a crossing.
      if (way.row != 0 && (from.row - row) * (to.row - row) <= 0) {
        const double column = from.column + (row - from.row) * way.column / way.row;
        left = std::min(left, column);
        right = std::max(right, column);
      }
      from = to;
    }
    Span(row, left, right);
  }
}

void RasterBand::Span(int row, double first_column, double last_column) {
  // Line may pass a row off the band, because its flatter cases clip by column alone.
  if (row < 0 || row >= kRows) return;
  for (const int column : WholeNumbers(first_column, last_column, columns_)) {
    dots_[row * columns_ + column] = ink_;
  }
}

}  // namespace etchwork::host
