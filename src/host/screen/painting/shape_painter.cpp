/*
 * Turns shapes, given in the units of the board, into Cairo paths in dots. Shapes that look alike
 * are gathered into one path, which Flush fills or strokes in a single go; a change of look or a
 * full group flushes first. Whoever paints must therefore call Flush after the last shape. The
 * canvas's origin is expected at the view's corner, and the clip is left to the caller.
 */
#include "host/screen/painting/shape_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "host/screen/painting/lettering.h"
#include "host/screen/stroke_font.h"
#include "kernel/plane.h"

namespace etchwork::host {
namespace {

constexpr int kShapesAtATime = 16;
constexpr double kThinLineInPixels = 0.6;
constexpr double kCurveTolerance = 0.25;  // Dots.

// Drawn and left out in turn, in pixels.
std::vector<double> Dashes(int line_style) {
  // The styles count from 1, so style 1 is ten pixels drawn and four left out. A style outside the
  // table gives no dashes, which means a solid line.
  const std::array<std::vector<double>, 6> patterns = {{
      {10, 4},
      {5, 3},
      {1, 2},
      {7, 3, 1, 3},
      {7, 2, 1, 2, 1, 2},
      {1, 5},
  }};
  if (line_style < 1 || line_style > std::ssize(patterns)) return {};
  return patterns[line_style - 1];
}

bool IsFilled(ShapeKind kind) {
  return kind == ShapeKind::kFilledRectangle || kind == ShapeKind::kRoundFlash ||
         kind == ShapeKind::kSquareFlash;
}

}  // namespace

ShapePainter::ShapePainter(Canvas& canvas, const View& view, double scale)
    : canvas_(canvas),
      cairo_(canvas.cairo()),
      view_(view),
      scale_(scale),
      dots_per_unit_(scale / view.zoom),
      thin_width_(std::max(Round(kThinLineInPixels * scale), 1)) {
  cairo_set_tolerance(cairo_, kCurveTolerance);
  cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
}

void ShapePainter::Paint(const Shape& shape) {
  const Look look = LookOf(shape);
  // Flush paints with the old look, so it has to run before the new one is stored. AddPath in turn
  // reads the new look to decide on sharpening and on the least size.
  if (look != look_ || gathered_ == kShapesAtATime) Flush();
  look_ = look;
  AddPath(shape);
  ++gathered_;
}

void ShapePainter::Flush() {
  if (gathered_ == 0) return;
  gathered_ = 0;
  canvas_.SetColour(RgbOf(look_.colour));
  if (look_.filled) return cairo_fill(cairo_);
  ChooseStroke();
  cairo_stroke(cairo_);
}

ShapePainter::Look ShapePainter::LookOf(const Shape& shape) const {
  // A filled shape's width and line style play no part in its look, so such shapes can share a
  // group when only these differ.
  if (IsFilled(shape.kind)) return {.colour = shape.colour, .filled = true};
  if (!shape.wide) return {.colour = shape.colour, .line_style = shape.line_style};
  // A wide line is solid and does not get thinner than a thin one, however far the view is zoomed
  // out. A width left at 0 marks a thin line for ChooseStroke and Sharpened.
  return {.colour = shape.colour,
          .width = std::max<double>(shape.width * dots_per_unit_, thin_width_)};
}

void ShapePainter::ChooseStroke() {
  std::vector<double> dashes =
      look_.line_style == 0 ? std::vector<double>() : Dashes(look_.line_style);
  // The patterns are in pixels, not units, so dashes keep their length at each zoom. At scale 2
  // style 1 becomes 20 and 8 dots.
  for (double& length : dashes) length *= scale_;
  cairo_set_dash(cairo_, dashes.data(), dashes.size(), 0);
  // Round caps would lengthen each dash at both ends and eat into the gaps, so dashes are cut off
  // square.
  cairo_set_line_cap(cairo_, dashes.empty() ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cairo_, look_.width > 0 ? look_.width : thin_width_);
}

void ShapePainter::AddPath(const Shape& shape) {
  const Spot at = SpotOf(shape.at);
  const double radius = std::abs(shape.radius) * dots_per_unit_;
  switch (shape.kind) {
    case ShapeKind::kLine:
      // The extent is relative to the shape's place, so the far end is the sum of both.
      return AddLine(at, SpotOf(shape.at + shape.extent));
    case ShapeKind::kRectangle:
    case ShapeKind::kFilledRectangle:
      return AddRectangle(at, SpotOf(shape.at + shape.extent));
    case ShapeKind::kArc:
      return AddArc(at, radius, shape.start, shape.sweep);
    case ShapeKind::kCircle:
      return AddArc(at, radius, 0, kFullTurn);
    case ShapeKind::kRoundFlash:
    case ShapeKind::kSquareFlash:
      return AddFlash(shape);
    case ShapeKind::kText:
      return AddText(shape);
    case ShapeKind::kUprightCross:
    case ShapeKind::kDiagonalCross:
    case ShapeKind::kMarkerBox:
      return AddMarker(shape);
    case ShapeKind::kScreenText:
      return PaintScreenText(shape);
  }
}

void ShapePainter::AddLine(Spot from, Spot to) {
  from = Sharpened(from);
  to = Sharpened(to);
  cairo_move_to(cairo_, from.x, from.y);
  cairo_line_to(cairo_, to.x, to.y);
}

// Always the same way round, or two that overlap would cancel out.
void ShapePainter::AddRectangle(Spot corner, Spot opposite) {
  corner = Sharpened(corner);
  opposite = Sharpened(opposite);
  // A fill without area paints nothing. One dot in each direction keeps a tiny filled rectangle
  // visible.
  const double least = look_.filled ? 1 : 0;
  cairo_rectangle(cairo_, std::min(corner.x, opposite.x), std::min(corner.y, opposite.y),
                  std::max(std::abs(opposite.x - corner.x), least),
                  std::max(std::abs(opposite.y - corner.y), least));
}

// Cairo's y points down, so its angles run the other way.
void ShapePainter::AddArc(Spot centre, double radius, int start, int sweep) {
  // More than a full turn is cut to one. A negative sweep puts the end before the start, which the
  // max and min below set right.
  const int end = start + std::clamp(sweep, -kFullTurn, kFullTurn);
  // Without a new sub-path Cairo would join the arc to the end of the shape gathered before it.
  cairo_new_sub_path(cairo_);
  // Cairo draws from the lesser angle to the greater. Negating swaps them: a quarter turn from 0
  // runs from minus a quarter to 0.
  cairo_arc(cairo_, centre.x, centre.y, radius, -RadiansOf(std::max(start, end)),
            -RadiansOf(std::min(start, end)));
}

void ShapePainter::AddFlash(const Shape& flash) {
  // A flash without width adds nothing to the path.
  if (flash.width <= 0) return;
  const Spot at = SpotOf(flash.at);
  // Half the width lies on each side of the centre, and a small flash still covers as much as a
  // thin line.
  const double reach = std::max<double>(flash.width * dots_per_unit_, thin_width_) / 2;
  if (flash.kind == ShapeKind::kRoundFlash) return AddArc(at, reach, 0, kFullTurn);
  AddRectangle({at.x - reach, at.y - reach}, {at.x + reach, at.y + reach});
}

void ShapePainter::AddText(const Shape& text) {
  for (const Polyline& stroke : TextStrokes(text)) {
    cairo_new_sub_path(cairo_);
    for (const Point point : stroke) {
      const Spot spot = SpotOf(point);
      // The first of these in a new sub-path has no current point and only sets one, so strokes
      // are not joined to each other.
      cairo_line_to(cairo_, spot.x, spot.y);
    }
  }
}

void ShapePainter::AddMarker(const Shape& marker) {
  const auto [x, y] = Sharpened(SpotOf(marker.at));
  // A marker's extent is in pixels and reaches out from the middle, so an extent of 12 makes it 24
  // pixels across at each zoom. Whole dots keep the sharpened position of the middle at the ends
  // too.
  const double across = std::round(marker.extent.x * scale_);
  const double down = std::round(marker.extent.y * scale_);
  if (marker.kind == ShapeKind::kMarkerBox) {
    AddRectangle({x - across, y - down}, {x + across, y + down});
  } else if (marker.kind == ShapeKind::kUprightCross) {
    AddLine({x - across, y}, {x + across, y});
    AddLine({x, y - down}, {x, y + down});
  } else {
    AddLine({x - across, y - down}, {x + across, y + down});
    AddLine({x - across, y + down}, {x + across, y - down});
  }
}

void ShapePainter::PaintScreenText(const Shape& text) {
  constexpr Point kCell{7, 13};  // Its capitals are eight pixels high.
  constexpr int kAboveBaseline = 10;

  // The gathered path has to be painted first: the glyphs clear the current path, and blocks would
  // fill it along with their own.
  Flush();
  const SavedCanvasState saved(canvas_);
  const Spot at = SpotOf(text.at);
  cairo_translate(cairo_, std::round(at.x), std::round(at.y));
  // Rotation counts quarter turns, with the sign changed because y points down.
  cairo_rotate(cairo_, -RadiansOf(text.rotation * kQuarterTurn));

  // The text's place is the left end of its baseline, so the cell begins ten pixels above it and
  // reaches three below.
  Area cell{{0, -Round(kAboveBaseline * scale_)},
            {Round(kCell.x * scale_), Round(kCell.y * scale_)}};
  ChooseFont(canvas_, kCell.x * scale_, kCell.y * scale_);
  for (const char character : text.text) {
    PaintCharacter(canvas_, cell, GraphicsCharacter(character), RgbOf(text.colour));
    // Moves on by the rounded width, so the cells meet without a gap.
    cell.corner.x += cell.size.x;
  }
}

// The view's centre is the middle of a pixel.
ShapePainter::Spot ShapePainter::SpotOf(Point place) const {
  const Point offset = place - view_.centre;
  // Half of the view's size plus one pixel puts the centre in the middle of a pixel. The vertical
  // offset is subtracted because the drawing's y points up.
  return {(kViewSize.x + 1) * scale_ / 2 + offset.x * dots_per_unit_,
          (kViewSize.y + 1) * scale_ / 2 - offset.y * dots_per_unit_};
}

// Moves the end of a thin line so that the line covers whole dots and is not blurred.
ShapePainter::Spot ShapePainter::Sharpened(Spot spot) const {
  // Fills and wide lines keep their exact place.
  if (look_.filled || look_.width > 0) return spot;
  // A line one dot wide at 7.3 moves to 7.5 and covers dot 7. One two dots wide moves to 7 and
  // covers dots 6 and 7.
  const double middle = thin_width_ % 2 == 0 ? 0 : 0.5;
  return {std::floor(spot.x) + middle, std::floor(spot.y) + middle};
}

}  // namespace etchwork::host
