/*
 * Works out where a stringer may run and what could stand in its way, as pure calculation without
 * access to the board. OutwardDirection picks the side on which a pad faces away from its
 * component, and DirectionSequence turns that into the order of attempts. For each attempt,
 * StringerEnd, StringerBox and ViaBox give the end point and the windows to keep clear, and
 * HindranceHit tests copper against such a window. The outline functions break a wide conductor
 * into thin elements of the same kinds. Sums are done in doubles and rounded to whole mils at the
 * end.
 */
#include "editing/stringers/stringer_geometry.h"

#include <algorithm>
#include <cmath>

#include "modules/angles.h"
#include "platform/numbers.h"

namespace etchwork::editing::stringers {
namespace {

// The outlines of a conductor are drawn thin.
constexpr int kOutlineWidth = 1;

// A corner this far past the end of an arc, in degrees, still counts as within it.
constexpr double kSweepTolerance = 2;

// Arc angles are stored in quarter degrees, so a right angle is 360 units.
constexpr int kQuarterDegreesPerDegree = 4;

// Relies on the directions being numbered 0 to 3 counter-clockwise. One turn from kDown is (3 + 1)
// & 3 = 0, kRight.
Direction Turned(Direction direction, int quarter_turns) {
  return static_cast<Direction>((static_cast<int>(direction) + quarter_turns) & 3);
}

int Half(double value) { return Round(value / 2); }

// The radius of the circle around the window's corners. Testing against this circle instead of the
// rectangle makes the tests coarse but never too small.
double HalfDiagonal(const PickWindow& window) { return std::hypot(window.reach.x, window.reach.y); }

double DistanceBetween(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point OnCircle(Point centre, int radius, double quarter_degrees) {
  const double angle = Radians(quarter_degrees / kQuarterDegreesPerDegree);
  return {Round(centre.x + radius * std::cos(angle)), Round(centre.y + radius * std::sin(angle))};
}

// First drops windows too far outside the circle, then looks at the four corners. A hit needs a
// corner within the sweep, and not all corners inside the circle.
bool ArcHit(const SymbolElement& arc, const PickWindow& window) {
  const int radius = std::abs(arc.radius);
  if (DistanceBetween(window.centre, arc.at) > radius + HalfDiagonal(window)) return false;

  const double start = static_cast<double>(arc.start) / kQuarterDegreesPerDegree;
  const double sweep = static_cast<double>(arc.sweep) / kQuarterDegreesPerDegree;
  bool any_within = false;
  bool all_inside = true;
  for (const Point sign : {Point{1, 1}, Point{1, -1}, Point{-1, 1}, Point{-1, -1}}) {
    const Point corner{window.centre.x + sign.x * window.reach.x,
                       window.centre.y + sign.y * window.reach.y};
    const Point from_centre = corner - arc.at;
    // Adding 720 keeps the dividend positive, since fmod keeps its sign. A corner at 10 degrees
    // with a start of 350 gives 380, so 20 degrees past the start. For a negative sweep the range
    // is counted from the top: start 90 and sweep -30 accept a corner at 70, as 340 >= 330.
    const double turned = std::fmod(AngleOfVector(from_centre.x, from_centre.y) - start + 720, 360);
    any_within |= sweep >= 0 ? turned <= sweep + kSweepTolerance : turned >= sweep + 360;
    all_inside &= DistanceBetween(corner, arc.at) < radius;
  }
  // If every corner lies inside the circle, so does the whole window, and the arc passes around it
  // without touching.
  return any_within && !all_inside;
}

}  // namespace

std::vector<Direction> DirectionSequence(DirectionMode mode, Direction outward) {
  switch (mode) {
    case DirectionMode::kFan:
      // The opposite side comes before the two flanks: for an outward kUp the order is up, down,
      // left, right.
      return {outward, Turned(outward, 2), Turned(outward, 1), Turned(outward, 3)};
    case DirectionMode::kInward:
      return {Turned(outward, 2)};
    default:
      return {outward};
  }
}

Direction OutwardDirection(const Box& pins, Point pad_centre, const Box& pad) {
  const Point centre{Round((pins.least.x + pins.greatest.x) / 2.0),
                     Round((pins.least.y + pins.greatest.y) / 2.0)};
  // A pad level with the middle counts as right of it or above it, so there is always an answer.
  const Direction sideways = centre.x > pad_centre.x ? Direction::kLeft : Direction::kRight;
  const Direction upright = centre.y > pad_centre.y ? Direction::kDown : Direction::kUp;

  // Pads in a single line leave along that line, towards the nearer end.
  if (pins.Width() == 0) return upright;
  if (pins.Height() == 0) return sideways;
  // An oblong pad leaves along its longer side, whatever its place in the component.
  if (pad.Width() > pad.Height()) return sideways;
  if (pad.Height() > pad.Width()) return upright;

  // For square pads the angle q of the pad is compared with the angle a of the box corner. With a
  // box of 400 by 200 the corner (200, 100) gives a of about 26.6 degrees. A pad at (150, 100) has
  // q of about 33.7 and leaves upwards; one at (-200, 50) has q of about 166 and leaves to the
  // left.
  const Point corner = pins.greatest - centre;
  const Point offset = pad_centre - centre;
  const double a = AngleOfVector(corner.x, corner.y);
  const double q = AngleOfVector(offset.x, offset.y);
  if (pins.Width() > pins.Height()) {
    if (q == 0 || q == 180) return sideways;
    if (a <= q && q <= 180 - a) return Direction::kUp;
    if (180 + a <= q && q <= 360 - a) return Direction::kDown;
    if (180 - a < q && q < 180 + a) return Direction::kLeft;
    return Direction::kRight;
  }
  // Here the box is tall or square. Pads exactly on a corner go left or right, while in the wide
  // box above they go up or down: in both cases out of the longer side.
  if (q == 90 || q == 270) return upright;
  if (180 - a <= q && q <= 180 + a) return Direction::kLeft;
  if (360 - a <= q || q <= a) return Direction::kRight;
  return q < 180 - a ? Direction::kUp : Direction::kDown;
}

StringerLimits LimitsOf(const StringerShape& shape) {
  // The via sets the margin only where it is wider than the trace.
  const bool via_wider = shape.end_via && shape.width < shape.via_size;
  const int half = via_wider ? Half(shape.via_size) : Half(shape.width);
  constexpr int kWindowMargin = 128;
  int start = shape.least_length;
  // The via's edge must stay a clearance away from the pad's edge. A via of 60 with clearance 8
  // needs 30 + 8 = 38, so a least length of 25 is raised to 38.
  if (shape.end_via) start = std::max(start, Round(shape.via_size / 2.0 + shape.clearance));
  return {half + shape.clearance + kWindowMargin, start};
}

Point StringerEnd(Direction direction, int length, Point pad_centre, const Box& pad) {
  switch (direction) {
    case Direction::kRight:
      return {pad.greatest.x + length, pad_centre.y};
    case Direction::kUp:
      return {pad_centre.x, pad.greatest.y + length};
    case Direction::kLeft:
      return {pad.least.x - length, pad_centre.y};
    default:
      return {pad_centre.x, pad.least.y - length};
  }
}

PickWindow StringerBox(Direction direction, int length, Point pad_centre, const Box& pad,
                       const StringerShape& shape) {
  const double w = shape.width;
  const double cl = shape.clearance;
  // The box reaches half the width plus the clearance to either side of the trace's centre line,
  // and as far beyond both of its ends.
  const int across = Half(2 * cl + w);
  const double set_back = w / 2 + cl;
  switch (direction) {
    case Direction::kRight: {
      // Half the full length of the box. With the pad centre at 0, its edge at 20, length 30,
      // width 10 and clearance 8, this is 76 / 2 = 38. The set-back is 13, so the middle lies at
      // 25 and the box runs from -13 to 63, which is 13 past the end at 50.
      const int along = Half(2 * cl + length + w + pad.greatest.x - pad_centre.x);
      return {{Round(pad_centre.x - set_back + along), pad_centre.y}, {along, across}};
    }
    case Direction::kUp: {
      const int along = Half(2 * cl + length + w + pad.greatest.y - pad_centre.y);
      return {{pad_centre.x, Round(pad_centre.y - set_back + along)}, {across, along}};
    }
    // The mirror image of the case to the right: the set-back is added and the half length taken
    // off.
    case Direction::kLeft: {
      const int along = Half(2 * cl + length + w + pad_centre.x - pad.least.x);
      return {{Round(pad_centre.x + set_back - along), pad_centre.y}, {along, across}};
    }
    default: {
      const int along = Half(2 * cl + length + w + pad_centre.y - pad.least.y);
      return {{pad_centre.x, Round(pad_centre.y + set_back - along)}, {across, along}};
    }
  }
}

PickWindow ViaBox(Point end, const StringerShape& shape) {
  return PickWindow::Around(end, Half(2.0 * shape.clearance + shape.via_size));
}

bool HindranceHit(const SymbolElement& element, const PickWindow& window) {
  switch (element.kind) {
    case ElementKind::kRectangle:
    case ElementKind::kText:
      // The window search has already found these near the window, and no finer test is made.
      return true;
    case ElementKind::kLine: {
      const Point a = element.at;
      const Point b = element.to;
      const double length = DistanceBetween(a, b);
      // Keeps the division below from dividing by zero.
      if (length == 0) return false;
      const Point c = window.centre;
      // The distance from the window's centre to the endless line through both points; how far the
      // segment itself reaches is left to the window search. For a line from (0, 0) to (100, 0)
      // and a centre at (50, 20) it is 20, so a window with reach 9 by 12, half diagonal 15, is
      // not hit.
      const double distance =
          std::abs(static_cast<double>(a.y - b.y) * c.x + static_cast<double>(b.x - a.x) * c.y +
                   (static_cast<double>(b.y) * a.x - static_cast<double>(b.x) * a.y)) /
          length;
      return distance <= HalfDiagonal(window);
    }
    case ElementKind::kCircle:
      // The circle counts as a filled disc, so a window wholly within it is hit, unlike with an
      // arc.
      return DistanceBetween(window.centre, element.at) <=
             std::abs(element.radius) + HalfDiagonal(window);
    case ElementKind::kArc:
      return ArcHit(element, window);
  }
  return false;
}

std::vector<SymbolElement> LineOutline(const SymbolElement& line) {
  const int half = Half(line.width);
  std::vector<SymbolElement> outline = {
      SymbolElement::MakeCircle(line.at, half, line.layer, kOutlineWidth),
      SymbolElement::MakeCircle(line.to, half, line.layer, kOutlineWidth),
  };
  const Point along = line.to - line.at;
  const double length = std::hypot(along.x, along.y);
  // A line of no length has no direction to offset, and its two end circles already outline it.
  if (length == 0) return outline;
  // A vector square to the line and half the width long. A line from (0, 0) to (100, 0) of width
  // 20 gives (0, 10), so the edges run at y = 10 and y = -10.
  const Point side{Round(-along.y * half / length), Round(along.x * half / length)};
  for (const Point offset : {side, -side}) {
    outline.push_back(
        SymbolElement::MakeLine(line.at + offset, line.to + offset, line.layer, kOutlineWidth));
  }
  return outline;
}

std::vector<SymbolElement> ArcOutline(const SymbolElement& arc) {
  const int half = Half(arc.width);
  const int radius = std::abs(arc.radius);
  const auto part = [&](Point centre, int r) {
    return SymbolElement::MakeArc({centre, r, arc.start, arc.sweep}, arc.layer, kOutlineWidth);
  };
  const auto end = [&](int angle) {
    return SymbolElement::MakeCircle(OnCircle(arc.at, radius, angle), half, arc.layer,
                                     kOutlineWidth);
  };
  // Radius 40 and width 20 give arcs of 30 and 50 and end circles of radius 10. Where the
  // conductor is wider than twice its radius, the inner arc shrinks to 0 instead of turning
  // negative.
  return {part(arc.at, std::max(radius - half, 0)), part(arc.at, radius + half), end(arc.start),
          end(arc.start + arc.sweep)};
}

}  // namespace etchwork::editing::stringers
