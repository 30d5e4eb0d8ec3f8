/*
 * Measures how far the cursor lies from the outline of a symbol element and compares that with the
 * tolerance. It relies on the kernel having found the element near the cursor, since a point far
 * outside a rectangle, or on a line's extension, passes too.
 */
#include "modules/element_hits.h"

#include <cmath>
#include <cstdlib>

#include "modules/angles.h"

namespace etchwork {
namespace {

using enum ElementKind;

constexpr int kArcOvershoot = 2;  // Degrees beyond its end at which an arc is still hit.

bool IsNearCircle(const SymbolElement& element, Point cursor, int tolerance) {
  return std::abs(Distance(element.at, cursor) - std::abs(element.radius)) <= tolerance;
}

// Twice the distances, so that a centre between two units stays exact.
bool IsDeepInside(const Box& box, Point cursor, HitTolerance tolerance) {
  // For a width of 10 and a reach of 2 this gives 6. At 3 from the left edge the doubled offset
  // from the centre is 4, so the cursor is deep inside; at 2 it is 6, which still counts as a hit.
  const auto inner = [&](int size, int thin_band) {
    const int inner = size - 2 * tolerance.reach;
    return inner < 0 ? 2 * thin_band : inner;
  };
  const Point twice_off = cursor + cursor - box.least - box.greatest;
  return std::abs(twice_off.x) < inner(box.Width(), 0) &&
         std::abs(twice_off.y) < inner(box.Height(), tolerance.thin_rectangle_band);
}

}  // namespace

bool IsHit(const SymbolElement& element, Point cursor, HitTolerance tolerance) {
  const int reach = tolerance.reach;
  switch (element.kind) {
    case kLine:
      return DistanceToLine(cursor, {element.at, element.to}) <= reach;
    case kRectangle:
      return !IsDeepInside(element.AsBox(), cursor, tolerance);
    case kCircle:
      return IsNearCircle(element, cursor, reach);
    case kArc:
      // An arc of 90 degrees is hit up to 92 degrees from its start.
      return IsNearCircle(element, cursor, reach) &&
             AngleAlong(element.AsArc(), cursor) <=
                 Round(DegreesOf(std::abs(element.sweep))) + kArcOvershoot;
    case kText:
      break;
  }
  return true;
}

double DistanceToLine(Point point, const Segment& segment) {
  // Also avoids a division by zero below.
  if (segment.from == segment.to) return 0;
  // The cross product is the area of a parallelogram; divided by its base it gives the height. For
  // a line from (0,0) to (10,0) and the point (4,3), 30 / 10 = 3.
  const auto area = static_cast<double>(Cross(segment.to - segment.from, point - segment.from));
  return std::abs(area) / Distance(segment.from, segment.to);
}

double AngleAlong(const Arc& arc, Point cursor) {
  const Point way = cursor - arc.centre;
  const double angle = WithinTurn(AngleOfVector(way.x, way.y) - DegreesOf(arc.start));
  // With the start at 90 degrees and the cursor at 60, a negative sweep turns 330 into 30.
  return arc.sweep < 0 ? WithinTurn(-angle) : angle;
}

}  // namespace etchwork
