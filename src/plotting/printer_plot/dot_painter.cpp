/*
 * Converts shapes from mils to dots and draws them on a raster printer's band. A drawing call
 * first asks Touches whether the shape can reach the band, then scales its points to dots of the
 * whole plot and subtracts the band's origin. Strokes go through the printer's pen, while filled
 * shapes are built from thin lines, swept lines and rings. SetInk decides beforehand whether the
 * dots are set or cleared, so the same calls serve for drawing and for erasing.
 */
#include "plotting/printer_plot/dot_painter.h"

#include <algorithm>
#include <cmath>

#include "modules/angles.h"

namespace etchwork::plotting::printing {
namespace {

constexpr double kDegreesPerUnit = 90.0 / kQuarterTurn;
// A tenth of a radian, about 5.7 degrees, so a full circle becomes 63 chords. A chord strays from
// the true arc by about 1/800 of the radius.
constexpr double kArcStep = Degrees(0.1);

Box Around(Point centre) { return {centre, centre}; }

}  // namespace

Point DotScale::Dot(double x_mils, double y_mils) const {
  // A place exactly on a dot must not slip to the one before by a rounding error.
  constexpr double kSlack = 1e-7;
  // Floor before Truncate keeps the grid even across zero: -0.5 belongs to dot -1, where
  // truncation alone would give 0.
  return {Truncate(std::floor(x_mils * x + kSlack)), Truncate(std::floor(y_mils * y + kSlack))};
}

// Makes the sweep positive, which StrokeArc's loop counts on, by starting from the other end:
// start 90 with sweep -30 becomes start 60 with sweep 30. Anything beyond a full turn is cut to
// one.
ExactArc ExactArc::Of(const Arc& arc) {
  const int sweep = std::clamp(arc.sweep, -kFullTurn, kFullTurn);
  return {arc.centre, std::fabs(arc.radius), (arc.start + std::min(sweep, 0)) * kDegreesPerUnit,
          std::abs(sweep) * kDegreesPerUnit};
}

void DotPainter::StrokeLine(const Segment& line, int brush) {
  if (!Touches(line.AsBox(), 0, brush)) return;
  printer_.SetStrokeWidth(brush);
  printer_.MoveTo(InBand(line.from));
  printer_.DrawTo(InBand(line.to));
}

void DotPainter::StrokeArc(const ExactArc& arc, int brush) {
  if (!Touches(Around(arc.centre), arc.radius, brush)) return;
  printer_.SetStrokeWidth(brush);
  printer_.MoveTo(OnArc(arc, 0));
  for (int step = 1; step * kArcStep < arc.sweep; ++step) {
    printer_.DrawTo(OnArc(arc, step * kArcStep));
  }
  // The steps stop short of the end, so this last chord lands exactly on it. For a sweep of 0 it
  // marks the starting point.
  printer_.DrawTo(OnArc(arc, arc.sweep));
}

void DotPainter::StrokeBox(const Box& box) {
  for (const Point corner :
       {Point{box.least.x, box.greatest.y}, Point{box.greatest.x, box.least.y}}) {
    StrokeLine({box.least, corner});
    StrokeLine({corner, box.greatest});
  }
}

void DotPainter::FillDisc(Point centre, double diameter) {
  if (Touches(Around(centre), diameter / 2)) FillEllipse(InBand(centre), RadiiOf(diameter));
}

void DotPainter::FillRectangle(const Box& box, double margin) {
  const double out = margin - dot_size() / 2;
  // A box that the dot size would shrink to less than nothing is dropped: a point box with margin
  // 4 and 10 mil dots has `out` -1, which leaves a width of -2.
  if (std::min(box.Width(), box.Height()) + 2 * out < 0 || !Touches(box, margin)) return;
  FillDots({scale_.Dot(box.least.x - out, box.least.y - out) - band_.least,
            scale_.Dot(box.greatest.x + out, box.greatest.y + out) - band_.least});
}

void DotPainter::FillSegment(const Segment& line, double width) {
  if (!Touches(line.AsBox(), width / 2)) return;
  const Point from = InBand(line.from);
  const Point to = InBand(line.to);
  const Radii radii = RadiiOf(width);

  // A segment without length would divide by zero here; it is left to the discs at its ends.
  if (const double length = Distance(line.from, line.to); length > 0) {
    const Point way = line.to - line.from;
    // Half the width at right angles to the line, scaled for each axis. A level line gets {0,
    // radii.y}.
    const Point side{Round(-way.y / length * radii.x), Round(way.x / length * radii.y)};
    printer_.ThinLine(from, to);
    printer_.SweepLine(from - side, from + side);
  }
  FillEllipse(from, radii);
  FillEllipse(to, radii);
}

void DotPainter::FillArc(const ExactArc& arc, double width) {
  if (!Touches(Around(arc.centre), arc.radius + width / 2)) return;

  // Thin rings leave pinholes where they run slantwise, so the inner ones cover the rows beside
  // them.
  const int brush = Truncate(2 / scale_.x) + 1;
  ExactArc ring = arc;
  // Rings one mil apart run from the inner edge to the outer: radius 50 and width 12 give 44 to
  // 56. Where the width exceeds the diameter, the first radii are negative and are skipped.
  for (int mil = 0; mil <= width; ++mil) {
    ring.radius = arc.radius - width / 2 + mil;
    // The wide brush must not reach past the edges. With a brush of 17 and a width of 25, rings up
    // to 4 mils off the middle get it: 4 + 8.5 is just half the width.
    const bool is_inner = std::abs(ring.radius - arc.radius) <= (width - brush) / 2;
    if (ring.radius >= 0) StrokeArc(ring, is_inner ? brush : 0);
  }
  FillEllipse(OnArc(arc, 0), RadiiOf(width));
  FillEllipse(OnArc(arc, arc.sweep), RadiiOf(width));
}

void DotPainter::FillBeyond(Point far_corner) {
  const Point first = InBand(far_corner) + Point{1, 1};
  const Point last = band_.Size();
  if (first.x <= last.x) FillDots({{first.x, 0}, last});
  if (first.y <= last.y) FillDots({{0, first.y}, last});
}

// Errs towards yes: margins are rounded up and a few dots added. A needless yes costs time, but a
// wrong no would cut a piece out of the shape at the band's edge.
bool DotPainter::Touches(const Box& mils, double margin, int brush) const {
  // No printer has more than a dot to a mil.
  const int spread = std::max(brush, 0) + 2;
  const Box reach = mils.Grown(Round(margin) + 1);
  return Box{scale_.Dot(reach.least), scale_.Dot(reach.greatest)}.Grown(spread).Meets(band_);
}

Point DotPainter::OnArc(const ExactArc& arc, double degrees) const {
  const double angle = Radians(arc.start + degrees);
  return scale_.Dot(arc.centre.x + arc.radius * std::cos(angle),
                    arc.centre.y + arc.radius * std::sin(angle)) -
         band_.least;
}

DotPainter::Radii DotPainter::RadiiOf(double diameter) const {
  constexpr double kLeastRadius = 0.1;
  const double radius = (diameter - dot_size()) / 2;
  // The lower limit keeps FillEllipse from dividing by zero and lets a shape smaller than a dot
  // still leave its centre dot.
  return {std::max(radius * scale_.x, kLeastRadius), std::max(radius * scale_.y, kLeastRadius)};
}

void DotPainter::FillEllipse(Point centre, Radii radii) {
  const auto chord = [&](Point middle, Point half) {
    printer_.ThinLine(middle - half, middle + half);
  };
  chord(centre, {Round(radii.x), 0});
  chord(centre, {0, Round(radii.y)});

  for (int offset = 1; offset <= Round(radii.x); ++offset) {
    // Rounding can carry the offset past the radius: with 2.6 the last offset is 3, and 6.76 - 9
    // must become 0 before the root is taken.
    const double squared = std::max(radii.x * radii.x - 1.0 * offset * offset, 0.0);
    const Point half{0, Round(std::sqrt(squared) * radii.y / radii.x)};
    chord(centre - Point{offset, 0}, half);
    chord(centre + Point{offset, 0}, half);
  }
}

void DotPainter::FillDots(const Box& dots) {
  printer_.ThinLine(dots.least, {dots.least.x, dots.greatest.y});
  printer_.SweepLine(dots.least, {dots.greatest.x, dots.least.y});
}

}  // namespace etchwork::plotting::printing
