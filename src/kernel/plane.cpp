/*
 * Side tests on integer cross products decide whether segments and boxes touch, so those answers
 * carry no rounding. Floating point enters for distances, nearest points on a segment and points
 * on a circle, and the points are rounded back to whole coordinates. Arcs are reduced to angles:
 * their ends and their extent are built from points on the circle.
 */
#include "kernel/plane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace etchwork {
namespace {

// 1 to the left of the segment's line, -1 to the right, 0 on it.
int SideOf(const Segment& segment, Point point) {
  return Sign(Cross(segment.to - segment.from, point - segment.from));
}

// A product of 1 * 1 or -1 * -1 means both ends lie strictly on one side; 0 means an end is on the
// line. A `line` of no length gives 0 for every point, so it passes here and the other tests must
// decide.
bool ReachesLineOf(const Segment& line, const Segment& segment) {
  return SideOf(line, segment.from) * SideOf(line, segment.to) <= 0;
}

}  // namespace

double Distance(Point a, Point b) { return std::sqrt(static_cast<double>(SquaredDistance(a, b))); }

double Distance(Point point, const Segment& segment) {
  const Point way = segment.to - segment.from;
  // A segment of no length makes this product 0 and returns here, which keeps the division below
  // from a zero length.
  if (Dot(point - segment.from, way) <= 0) return Distance(point, segment.from);
  if (Dot(point - segment.to, way) >= 0) return Distance(point, segment.to);
  return static_cast<double>(std::abs(Cross(way, point - segment.from))) /
         Distance(segment.from, segment.to);
}

double Distance(const Segment& a, const Segment& b) {
  if (SegmentsMeet(a, b)) return 0;
  return std::min({Distance(a.from, b), Distance(a.to, b), Distance(b.from, a), Distance(b.to, a)});
}

Point NearestPoint(const Box& box, Point point) {
  return {std::max(box.least.x, std::min(point.x, box.greatest.x)),
          std::max(box.least.y, std::min(point.y, box.greatest.y))};
}

Point NearestPoint(const Segment& segment, Point point) {
  const Point way = segment.to - segment.from;
  const std::int64_t along = Dot(point - segment.from, way);
  if (along <= 0) return segment.from;
  // `along` is positive here, so `way` is not zero and the division is sound. The cap at 1 stops
  // at the far end.
  const double share = std::min(1.0, static_cast<double>(along) / Dot(way, way));
  return segment.from + Point{Round(share * way.x), Round(share * way.y)};
}

// The boxes settle segments on one line: (0,0)-(1,0) and (5,0)-(6,0) pass both side tests, yet
// their boxes are apart.
bool SegmentsMeet(const Segment& a, const Segment& b) {
  return a.AsBox().Meets(b.AsBox()) && ReachesLineOf(a, b) && ReachesLineOf(b, a);
}

// A line through the box's area must cross one of its diagonals. The box test then rules out a
// segment that ends before it gets there.
bool SegmentMeetsBox(const Segment& segment, const Box& box) {
  const Segment rising{box.least, box.greatest};
  const Segment falling{{box.least.x, box.greatest.y}, {box.greatest.x, box.least.y}};
  return segment.AsBox().Meets(box) &&
         (ReachesLineOf(segment, rising) || ReachesLineOf(segment, falling));
}

bool DiscMeetsBox(Point centre, int radius, const Box& box) {
  return SquaredDistance(centre, NearestPoint(box, centre)) <= std::int64_t{radius} * radius;
}

double RadiansOf(int angle) { return 2.0 * angle * std::numbers::pi / kFullTurn; }

Point PointOnCircle(Point centre, int radius, int angle) {
  const double radians = RadiansOf(Modulo(angle, kFullTurn));
  const int reach = std::abs(radius);
  return centre + Point{Round(reach * std::cos(radians)), Round(reach * std::sin(radians))};
}

Point ArcStart(const Arc& arc) { return PointOnCircle(arc.centre, arc.radius, arc.start); }

Point ArcEnd(const Arc& arc) {
  return PointOnCircle(arc.centre, arc.radius, arc.start + arc.sweep);
}

// A negative sweep is measured from its far end. With start 0 and a sweep of minus a quarter turn,
// three quarters of a turn gives 0 and passes.
bool ArcPasses(const Arc& arc, int angle) {
  const int clockwise_end = arc.start + std::min(arc.sweep, 0);
  return Modulo(angle - clockwise_end, kFullTurn) <= std::abs(arc.sweep);
}

// Between its ends an arc can reach furthest only where it crosses an axis direction, so the ends
// and those crossings suffice.
Box ArcExtent(const Arc& arc) {
  Box extent = Box::Spanning(ArcStart(arc), ArcEnd(arc));
  for (int axis = 0; axis < kFullTurn; axis += kQuarterTurn) {
    if (ArcPasses(arc, axis)) extent = extent.Joined(PointOnCircle(arc.centre, arc.radius, axis));
  }
  return extent;
}

}  // namespace etchwork
