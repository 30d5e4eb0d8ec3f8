// Plane geometry on centre lines: distances, crossings and arcs. The tests are exact for any
// coordinates that fit a word.
#pragma once

#include <cstdint>

#include "kernel/geometry.h"

namespace etchwork {

// Its ends belong to it, and may coincide.
struct Segment {
  Point from;
  Point to;

  bool operator==(const Segment&) const = default;
  constexpr Box AsBox() const { return Box::Spanning(from, to); }
};

constexpr std::int64_t Dot(Point a, Point b) {
  return std::int64_t{a.x} * b.x + std::int64_t{a.y} * b.y;
}

// Positive when `b` points to the left of `a`.
constexpr std::int64_t Cross(Point a, Point b) {
  return std::int64_t{a.x} * b.y - std::int64_t{a.y} * b.x;
}

constexpr std::int64_t SquaredDistance(Point a, Point b) { return Dot(a - b, a - b); }

double Distance(Point a, Point b);
double Distance(Point point, const Segment& segment);
double Distance(const Segment& a, const Segment& b);  // 0 when they meet.

// The point of the box's area, or of the segment (rounded), that lies nearest to `point`.
Point NearestPoint(const Box& box, Point point);
Point NearestPoint(const Segment& segment, Point point);

// Whether the two have a point in common. A box counts with its area.
bool SegmentsMeet(const Segment& a, const Segment& b);
bool SegmentMeetsBox(const Segment& segment, const Box& box);
bool DiscMeetsBox(Point centre, int radius, const Box& box);

double RadiansOf(int angle);

// Here, as everywhere, a negative radius counts by its magnitude.
Point PointOnCircle(Point centre, int radius, int angle);
Point ArcStart(const Arc& arc);
Point ArcEnd(const Arc& arc);
bool ArcPasses(const Arc& arc, int angle);
Box ArcExtent(const Arc& arc);

}  // namespace etchwork
