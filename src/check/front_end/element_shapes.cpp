/*
 * Reduces the drawn elements of symbols to straight segments with ends in whole units. A line
 * stays as it is, a rectangle becomes one wide segment along its middle, and arcs and circles
 * become a chain of chords. The caller puts in the nets.
 */
#include "check/front_end/element_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "modules/angles.h"

namespace etchwork::check {
namespace {

constexpr int kLeastCurvedRadius = 2;
constexpr double kDegreesPerUnit = 360.0 / kFullTurn;

CheckTrace RectangleShape(Point corner, Point extent) {
  // A corner at (0, 0) with an extent of (100, 40) gives a segment from (0, 20) to (100, 20) with
  // width -40. The sign marks the rectangle, and extents may themselves be negative.
  if (std::abs(extent.y) > std::abs(extent.x)) {
    const Point from{Round(corner.x + extent.x / 2.0), corner.y};
    return {.width = -std::abs(extent.x), .line = {from, from + Point{0, extent.y}}};
  }
  const Point from{corner.x, Round(corner.y + extent.y / 2.0)};
  return {.width = -std::abs(extent.y), .line = {from, from + Point{extent.x, 0}}};
}

// In degrees.
double ChordAngle(double radius, double tolerance) {
  // The middle of a chord may lie `tolerance` inside the arc. Radius 10 and tolerance 4 put it 6
  // from the centre, with half a chord of 8, which makes about 106 degrees. A radius below the
  // tolerance uses a distance of 1 instead.
  const double to_chord = radius < tolerance ? 1 : radius - tolerance;
  return 2 * AngleOfVector(to_chord, std::sqrt(radius * radius - to_chord * to_chord));
}

}  // namespace

std::optional<CheckTrace> StraightShape(const SymbolElement& element) {
  switch (element.kind) {
    case ElementKind::kLine:
      return CheckTrace{.width = element.width, .line = {element.at, element.to}};
    case ElementKind::kRectangle:
      return RectangleShape(element.at, element.extent);
    default:
      return std::nullopt;
  }
}

std::vector<Segment> ArcToChords(const Arc& arc, double tolerance) {
  const int radius = std::abs(arc.radius);
  // A negative sweep is turned round, so that the angles always rise: from 90 degrees with a sweep
  // of -30, the chords run from 60 to 90.
  const double start = (arc.start + std::min(arc.sweep, 0)) * kDegreesPerUnit;
  const double end = start + std::abs(arc.sweep) * kDegreesPerUnit;
  const auto point_at = [&](double degrees) {
    return Point{Round(arc.centre.x + radius * std::cos(Radians(degrees))),
                 Round(arc.centre.y + radius * std::sin(Radians(degrees)))};
  };

  std::vector<Segment> chords;
  Point from = point_at(start);
  // Radius 1 with a larger tolerance would give a step of 0, and the loop would never end.
  if (radius >= kLeastCurvedRadius) {
    const double step = ChordAngle(radius, tolerance);
    // Each angle is worked out from the start, so rounding errors do not add up along the arc.
    for (int count = 1; start + count * step <= end; ++count) {
      chords.push_back({from, point_at(start + count * step)});
      from = chords.back().to;
    }
  }
  // This takes up what is left after the full steps. It is also the only chord of a tiny arc, and
  // may have no length.
  chords.push_back({from, point_at(end)});
  return chords;
}

}  // namespace etchwork::check
