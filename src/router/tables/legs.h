// The router's tracks run in eight directions only. This is the geometry of their legs, the same
// in mils and in cells.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "kernel/plane.h"

namespace etchwork::router {

// One step from `from` towards `to`, each of x and y -1, 0 or 1; no step for the same point.
constexpr Point Direction8(Point from, Point to) {
  return {Sign(to.x - from.x), Sign(to.y - from.y)};
}

constexpr bool IsOrthogonal(Point from, Point to) { return from.x == to.x || from.y == to.y; }

// Horizontal, vertical or at 45 degrees.
inline bool IsOctilinear(Point from, Point to) {
  return IsOrthogonal(from, to) || std::abs(to.x - from.x) == std::abs(to.y - from.y);
}

// How many steps of Direction8 a leg takes.
inline int LegLength(Point from, Point to) {
  return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
}

inline int CityBlockLength(Point from, Point to) {
  return std::abs(to.x - from.x) + std::abs(to.y - from.y);
}

constexpr bool IsRightAngle(Point direction, Point other) {
  return direction != Point{} && other != Point{} && Dot(direction, other) == 0;
}

// 45 or 90 degrees apart.
constexpr bool IsSharpAngle(Point direction, Point other) {
  return Cross(direction, other) != 0 && Dot(direction, other) >= 0;
}

constexpr bool OnSegment(Point point, const Segment& segment) {
  return segment.AsBox().Contains(point) &&
         Cross(segment.to - segment.from, point - segment.from) == 0;
}

// The whole-numbered point of a leg that lies nearest to `point`.
inline Point NearestOnLeg(const Segment& leg, Point point) {
  const Point step = Direction8(leg.from, leg.to);
  if (step == Point{}) return leg.from;

  const auto steps = static_cast<int>(Dot(point - leg.from, step) / Dot(step, step));
  return leg.from + step * std::clamp(steps, 0, LegLength(leg.from, leg.to));
}

}  // namespace etchwork::router
