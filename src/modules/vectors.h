// Places and directions between whole units, for geometry that rounds only at its end.
#pragma once

#include <cmath>

#include "kernel/geometry.h"

namespace etchwork {

struct Vector {
  double x = 0;
  double y = 0;

  static constexpr Vector Of(Point point) { return {1.0 * point.x, 1.0 * point.y}; }

  constexpr Vector operator+(Vector other) const { return {x + other.x, y + other.y}; }
  constexpr Vector operator-(Vector other) const { return {x - other.x, y - other.y}; }
  constexpr Vector operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Vector&) const = default;

  double Length() const { return std::hypot(x, y); }
  Vector Unit() const { return *this * (1 / Length()); }  // Of a vector with a length.
  Point Rounded() const { return {Round(x), Round(y)}; }
};

constexpr double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }

}  // namespace etchwork
