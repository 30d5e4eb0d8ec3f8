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

bool IsDeepInside(const Box& box, Point cursor, int tolerance) {
  const Box inner = box.Grown(-tolerance);
  return inner.least.x < cursor.x && cursor.x < inner.greatest.x && inner.least.y < cursor.y &&
         cursor.y < inner.greatest.y;
}

}  // namespace

bool IsHit(const SymbolElement& element, Point cursor, int tolerance) {
  switch (element.kind) {
    case kLine:
      return DistanceToLine(cursor, {element.at, element.to}) <= tolerance;
    case kRectangle:
      return !IsDeepInside(element.AsBox(), cursor, tolerance);
    case kCircle:
      return IsNearCircle(element, cursor, tolerance);
    case kArc:
      return IsNearCircle(element, cursor, tolerance) &&
             AngleAlong(element.AsArc(), cursor) <=
                 Round(DegreesOf(std::abs(element.sweep))) + kArcOvershoot;
    case kText:
      break;
  }
  return true;
}

double DistanceToLine(Point point, const Segment& segment) {
  if (segment.from == segment.to) return 0;
  const auto area = static_cast<double>(Cross(segment.to - segment.from, point - segment.from));
  return std::abs(area) / Distance(segment.from, segment.to);
}

double AngleAlong(const Arc& arc, Point cursor) {
  const Point way = cursor - arc.centre;
  const double angle = WithinTurn(AngleOfVector(way.x, way.y) - DegreesOf(arc.start));
  return arc.sweep < 0 ? WithinTurn(-angle) : angle;
}

}  // namespace etchwork
