/*
 * Writes strokes, arcs, flashes and boxes as lines of a keyword and comma-separated numbers, each
 * ended by a carriage return. Boxes and flashes are reduced to strokes, and an arc that is neither
 * a full turn nor in whole degrees goes to the base class.
 */
#include "host/drivers/vector_driver.h"

#include <cstdlib>
#include <span>

#include "host/drivers/pen_paths.h"

namespace etchwork::host {
namespace {

constexpr int kDegree = kQuarterTurn / 90;
constexpr int kPaintingPen = 10;

}  // namespace

// Needs at least one point, since front() is read unchecked.
void VectorDriver::Stroke(const Polyline& points, int width) {
  WriteLine("L", {width});
  WriteLine("M", {points.front().x, points.front().y});
  for (const Point point : std::span(points).subspan(1)) WriteLine("D", {point.x, point.y});
}

void VectorDriver::StrokeArc(const Arc& arc, int width) {
  const auto [x, y] = arc.centre;
  if (std::abs(arc.sweep) == kFullTurn) {
    WriteLine("L", {width});
    WriteLine("C", {x, y, arc.radius});
  } else if (arc.start % kDegree == 0 && arc.sweep % kDegree == 0) {
    WriteLine("L", {width});
    WriteLine("ARC", {x, y, arc.radius, arc.start / kDegree, arc.sweep / kDegree});
  } else {
    PlotDriver::StrokeArc(arc, width);
  }
}

void VectorDriver::Flash(Point centre, int size, bool square) {
  if (square) return FillBox(SquareAbout(centre, size));
  // Two equal points draw no length, so the width alone makes the dot.
  Stroke({centre, centre}, size);
}

void VectorDriver::FillBox(const Box& box) {
  // A box 4 wide and 30 high gets a pen of 4, never wider than the box.
  const int width = std::min({box.Width(), box.Height(), kPaintingPen});
  Stroke(PaintingPath(box, width), width);
}

void VectorDriver::WriteLine(std::string keyword, std::initializer_list<int> numbers) {
  for (const int number : numbers) keyword += "," + std::to_string(number);
  Write(keyword + "\r");
}

}  // namespace etchwork::host
