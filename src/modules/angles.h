// Directions in degrees, counter-clockwise from +x.
#pragma once

#include <numbers>

namespace etchwork {

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// From 0 up to, but not including, 360. A vector of no length points up.
double AngleOfVector(double dx, double dy);

// The same direction, from 0 to 360 degrees.
double WithinTurn(double degrees);

// Between degrees and the quarter degrees that are stored.
constexpr double DegreesOf(int angle) { return angle / 4.0; }
int QuarterDegrees(double degrees);

}  // namespace etchwork
