// Places on a board or in a symbol. The unit is the mil (on the schematic side 1/500 inch), y
// points up, and angles are quarter degrees, counter-clockwise from +x.
#pragma once

#include <algorithm>

#include "platform/numbers.h"

namespace etchwork {

inline constexpr int kMilsPerInch = 1000;
inline constexpr int kSchematicUnitsPerInch = 500;
inline constexpr double kMillimetresPerInch = 25.4;

// The usable area reaches this far from the origin each way.
inline constexpr int kBoardLimit = 16000;

inline constexpr int kQuarterTurn = 360;
inline constexpr int kFullTurn = 4 * kQuarterTurn;

// A position, or the way from one position to another.
struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(int factor) const { return {x * factor, y * factor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

// An upright box; its edges belong to it.
struct Box {
  Point least;
  Point greatest;

  // Holds nothing and changes no union.
  static constexpr Box Empty() { return {{32000, 32000}, {-32000, -32000}}; }

  // Between any two opposite corners.
  static constexpr Box Spanning(Point a, Point b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }

  bool operator==(const Box&) const = default;
  constexpr int Width() const { return greatest.x - least.x; }
  constexpr int Height() const { return greatest.y - least.y; }
  constexpr Point Size() const { return greatest - least; }
  constexpr Point Centre() const {
    return {(least.x + greatest.x) / 2, (least.y + greatest.y) / 2};
  }
  constexpr bool IsEmpty() const { return Width() < 0 || Height() < 0; }
  constexpr bool Contains(Point point) const { return Meets({point, point}); }
  constexpr bool Meets(const Box& other) const {
    return least.x <= other.greatest.x && other.least.x <= greatest.x &&
           least.y <= other.greatest.y && other.least.y <= greatest.y;
  }
  constexpr Box Joined(Point point) const { return Joined(Box{point, point}); }
  constexpr Box Joined(const Box& other) const {
    return {{std::min(least.x, other.least.x), std::min(least.y, other.least.y)},
            {std::max(greatest.x, other.greatest.x), std::max(greatest.y, other.greatest.y)}};
  }
  constexpr Box Grown(int margin) const {
    return {least - Point{margin, margin}, greatest + Point{margin, margin}};
  }
};

inline constexpr Box kBoardArea{{-kBoardLimit, -kBoardLimit}, {kBoardLimit, kBoardLimit}};

// Where a pick looks: so far from its centre in x and in y, edges included.
struct PickWindow {
  Point centre;
  Point reach;

  static constexpr PickWindow Around(Point centre, int reach) { return {centre, {reach, reach}}; }
  constexpr Box AsBox() const { return {centre - reach, centre + reach}; }
};

struct Arc {
  Point centre;
  int radius = 0;
  int start = 0;
  int sweep = 0;  // Negative runs clockwise.

  bool operator==(const Arc&) const = default;
};

// Turned counter-clockwise about the origin.
constexpr Point Turned(Point point, int quarter_turns) {
  switch (quarter_turns & 3) {
    case 1:
      return {-point.y, point.x};
    case 2:
      return -point;
    case 3:
      return {point.y, -point.x};
    default:
      return point;
  }
}

// How a symbol lies on a page: turned, then mirrored in x, then moved. The default leaves it as is.
struct Placement {
  static constexpr int kNormalSize = 4;

  Point origin;
  int rotation = 0;  // Quarter turns.
  bool mirrored = false;
  int size = kNormalSize;  // Stored and passed on; it scales nothing.

  bool operator==(const Placement&) const = default;

  constexpr Point PlaceVector(Point vector) const {
    const Point turned = Turned(vector, rotation);
    return {mirrored ? -turned.x : turned.x, turned.y};
  }
  constexpr Point Place(Point point) const {
    const Point placed = origin + PlaceVector(point);
    return {SaturatedWord(placed.x), SaturatedWord(placed.y)};
  }
  constexpr Point Unplace(Point point) const {
    const Point offset = point - origin;
    return Turned({mirrored ? -offset.x : offset.x, offset.y}, -rotation);
  }
};

}  // namespace etchwork
