/*
 * Works out the point lists that pens follow: arcs as chords, box outlines, back-and-forth fills
 * and the outline around a thick segment. Results are rounded to whole units.
 */
#include "host/drivers/pen_paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace etchwork::host {
namespace {

constexpr double kPi = std::numbers::pi;

// Angles are radians here.
void AddChords(Point centre, double radius, double start, double sweep, Polyline& path) {
  constexpr double kLongestChord = kPi / 6;
  constexpr double kTolerance = 0.5;
  constexpr double kRoundingSlack = 1e-9;  // So that 90 degrees make three chords, not four.

  // Keeps the chord's middle within half a unit of the arc, and no chord over 30 degrees. At
  // radius 50 the step is about 16.2 degrees, so a full circle takes 23 chords.
  const double step =
      std::min(kLongestChord, 2 * std::acos(1 - kTolerance / std::max(radius, kTolerance)));
  const int count = std::max(Truncate(std::ceil(std::abs(sweep) / step - kRoundingSlack)), 1);
  for (int index = 0; index <= count; ++index) {
    const double angle = start + sweep * index / count;
    path.push_back(centre +
                   Point{Round(radius * std::cos(angle)), Round(radius * std::sin(angle))});
  }
}

}  // namespace

Polyline Chords(const Arc& arc) {
  // Two equal points still make a path with a stroke in it, so a tiny arc leaves a dot.
  if (arc.radius < 1) return {arc.centre, arc.centre};
  Polyline path;
  AddChords(arc.centre, arc.radius, RadiansOf(arc.start), RadiansOf(arc.sweep), path);
  return path;
}

Box SquareAbout(Point centre, int side) {
  const Point corner = centre - Point{side / 2, side / 2};
  return {corner, corner + Point{side, side}};
}

Polyline Sides(const Box& box) {
  const auto [least, greatest] = box;
  return {least, {greatest.x, least.y}, greatest, {least.x, greatest.y}, least};
}

Polyline PaintingPath(const Box& box, int pen_width) {
  const int half_pen = (pen_width + 1) / 2;
  // The inset keeps the pen's edge inside the box, but stops at the middle when the box is
  // narrower than the pen.
  const Point inset{std::min(half_pen, box.Width() / 2), std::min(half_pen, box.Height() / 2)};
  const Box inner{box.least + inset, box.greatest - inset};

  Polyline path = Sides(inner);
  // Neighbouring rows overlap by one unit. A box of 100 by 40 with a pen of 10 is outlined from 5
  // to 35 in y, then crossed at 14, 23 and 32, each row starting on the side where the last ended.
  const int pitch = std::max(pen_width - 1, 1);
  for (int y = inner.least.y + pitch; y < inner.greatest.y; y += pitch) {
    const int side = path.back().x;
    path.push_back({side, y});
    path.push_back({side == inner.least.x ? inner.greatest.x : inner.least.x, y});
  }
  return path;
}

Polyline OutlineAround(const Segment& segment, double distance) {
  const Point way = segment.to - segment.from;
  const double right = std::atan2(way.y, way.x) - kPi / 2;

  Polyline path;
  // Two half circles, whose joining lines form the straight sides. From (0,0) to (100,0) at
  // distance 10, the first runs from (100,-10) to (100,10) and the second from (0,10) to (0,-10).
  AddChords(segment.to, distance, right, kPi, path);
  AddChords(segment.from, distance, right + kPi, kPi, path);
  path.push_back(path.front());
  // Rounding can put neighbouring points on the same spot.
  path.erase(std::unique(path.begin(), path.end()), path.end());
  return path;
}

}  // namespace etchwork::host
