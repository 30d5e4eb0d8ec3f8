/*
 * Turns a shape into calls of the virtual figures Stroke, StrokeArc, Flash and FillBox, which a
 * concrete driver writes out in its own language. Plot stores the pen before it draws, so that
 * those figures can read it through pen(). Negative widths become zero and a negative radius loses
 * its sign before a figure sees them.
 */
#include "host/drivers/plot_driver.h"

#include <cstdlib>

#include "host/drivers/pen_paths.h"

namespace etchwork::host {

void PlotDriver::Plot(const Shape& shape, const PlotPen& pen) {
  pen_ = pen;
  const Point far_end = shape.at + shape.extent;
  const int radius = std::abs(shape.radius);
  const int width = std::max(shape.width, 0);

  switch (shape.kind) {
    case ShapeKind::kLine:
      return Stroke({shape.at, far_end}, width);
    case ShapeKind::kRectangle:
      return Stroke(Sides(Box::Spanning(shape.at, far_end)), width);
    case ShapeKind::kFilledRectangle:
      return FillBox(Box::Spanning(shape.at, far_end));
    case ShapeKind::kArc:
      // More than a full turn would go over the same circle again; the sign of the sweep survives
      // the clamp.
      return StrokeArc(
          {shape.at, radius, shape.start, std::clamp(shape.sweep, -kFullTurn, kFullTurn)}, width);
    case ShapeKind::kCircle:
      return StrokeArc({shape.at, radius, 0, kFullTurn}, width);
    case ShapeKind::kRoundFlash:
    case ShapeKind::kSquareFlash:
      if (width > 0) Flash(shape.at, width, shape.kind == ShapeKind::kSquareFlash);
      return;
    case ShapeKind::kText:
      for (const Polyline& stroke : TextStrokes(shape)) Stroke(stroke, width);
      return;
    case ShapeKind::kUprightCross:
    case ShapeKind::kDiagonalCross:
    case ShapeKind::kMarkerBox:
    case ShapeKind::kScreenText:
      return;
  }
}

void PlotDriver::StrokeArc(const Arc& arc, int width) { Stroke(Chords(arc), width); }

}  // namespace etchwork::host
