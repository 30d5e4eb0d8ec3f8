/*
 * Answers geometric questions about a symbol's elements, whatever their kind: whether they fit the
 * board area, whether they have any size, which end is nearest the cursor, and where they lie
 * after a shift or a turn. Only a line uses `to`; a rectangle's extent and a circle's or arc's
 * radius are relative to `at`. The functions that change an element return a changed copy, which
 * the caller has to store.
 */
#include "library/symbol_core/element_geometry.h"

#include <cmath>
#include <cstdlib>

#include "library/symbol_core/arc_geometry.h"
#include "modules/angles.h"

namespace etchwork::library {
namespace {

using enum ElementKind;

bool IsNoFarther(int first, int second, int cursor) {
  // A tie goes to the first, which PickedEnd relies on for level and upright lines.
  return std::abs(cursor - first) <= std::abs(cursor - second);
}

Ends EndsOf(Point first, Point second, bool first_is_picked) {
  // The picked end always comes first, and the flag tells whether it is the element's own first
  // point.
  return first_is_picked ? Ends{first, second, true} : Ends{second, first, false};
}

Ends NearestCorner(const SymbolElement& rectangle, Point cursor) {
  const Point base = rectangle.at;
  const Point far = base + rectangle.extent;
  // Each axis is decided by itself, so all four corners can be picked. With base (0, 0), far (100,
  // 50) and the cursor at (90, 10), the corner is (100, 0), and the sum below gives the opposite
  // one, (0, 50). The flag is true for the base corner alone.
  const Point corner{IsNoFarther(base.x, far.x, cursor.x) ? base.x : far.x,
                     IsNoFarther(base.y, far.y, cursor.y) ? base.y : far.y};
  return {corner, base + far - corner, corner == base};
}

}  // namespace

bool IsInRange(const SymbolElement& element) {
  if (!kBoardArea.Contains(element.at)) return false;
  // The sign of the radius plays no part in the range.
  const int radius = std::abs(element.radius);
  switch (element.kind) {
    case kLine:
      return kBoardArea.Contains(element.to);
    case kRectangle:
      return kBoardArea.Contains(element.at + element.extent);
    case kCircle:
      // Shrinking the area by the radius leaves just the centres from which the whole circle fits.
      // The limit is tested first, so the area is never shrunk by more than that.
      return radius <= kBoardLimit && kBoardArea.Grown(-radius).Contains(element.at);
    case kArc:
      return radius <= kLongestLength && kBoardArea.Contains(ArcStart(element.AsArc())) &&
             kBoardArea.Contains(ArcEnd(element.AsArc()));
    case kText:
      break;
  }
  return true;
}

bool IsDegenerate(const SymbolElement& element) {
  switch (element.kind) {
    case kLine:
      return element.at == element.to;
    case kRectangle:
      // Both sides must be zero: a rectangle with an extent of (0, 50) is kept.
      return element.extent == Point{};
    case kCircle:
      return element.radius == 0;
    case kArc:
      return element.radius == 0 || element.sweep == 0;
    case kText:
      break;
  }
  return element.text.empty();
}

Ends PickedEnd(const SymbolElement& element, Point cursor) {
  const Point base = element.at;
  switch (element.kind) {
    case kLine:
      // The first end must be no farther in both x and y; otherwise the second is picked. On a
      // level line y is a tie, so x alone decides.
      return EndsOf(base, element.to,
                    IsNoFarther(base.x, element.to.x, cursor.x) &&
                        IsNoFarther(base.y, element.to.y, cursor.y));
    case kRectangle:
      return NearestCorner(element, cursor);
    case kCircle:
      // A circle has no ends, so the point of its edge towards the cursor serves as the picked one
      // and the centre as the other.
      return {base + PolarVector(std::abs(element.radius), DirectionOf(cursor - base)), base};
    case kArc:
      return ArcEnds(element.AsArc(), cursor);
    case kText:
      break;
  }
  return {base, base};
}

Ends ArcEnds(const Arc& arc, Point cursor) {
  const double half_sweep = DegreesOf(std::abs(arc.sweep)) / 2;
  // The start is picked while the cursor is less than halfway along: with a sweep of 90 degrees
  // and the cursor 30 along, 45 > 30 holds.
  return EndsOf(ArcStart(arc), ArcEnd(arc), half_sweep > AngleAlong(arc, cursor));
}

std::optional<Point> CentreOf(const SymbolElement& element) {
  if (element.kind == kText) return std::nullopt;
  if (element.kind == kLine) return Midpoint(element.at, element.to);
  return Midpoint(element.at, element.at + element.extent);
}

std::array<Segment, 4> SidesOf(const SymbolElement& rectangle) {
  const Point base = rectangle.at;
  const Point far = base + rectangle.extent;
  const Point above{base.x, far.y};
  const Point beside{far.x, base.y};
  return {{{base, above}, {base, beside}, {beside, far}, {above, far}}};
}

// Divides by 2.0 so that an odd sum reaches Round with its half instead of being cut off by
// integer division.
Point Midpoint(Point a, Point b) { return {Round((a.x + b.x) / 2.0), Round((a.y + b.y) / 2.0)}; }

double DirectionOf(Point vector) { return AngleOfVector(vector.x, vector.y); }

Point PolarVector(double length, double degrees) {
  return {Round(length * std::cos(Radians(degrees))), Round(length * std::sin(Radians(degrees)))};
}

Point Rotated(Point point, Point centre, double degrees) {
  // The result is rounded to whole units, so many small turns can drift away from a single large
  // one.
  return centre + PolarVector(Distance(point, centre), DirectionOf(point - centre) + degrees);
}

SymbolElement Shifted(SymbolElement element, Point offset) {
  element.at += offset;
  // The extent, radius and angles are relative to `at` and need no change.
  if (element.kind == kLine) element.to += offset;
  return element;
}

SymbolElement WithArc(SymbolElement element, const Arc& arc) {
  element.at = arc.centre;
  element.radius = arc.radius;
  element.start = arc.start;
  element.sweep = arc.sweep;
  return element;
}

SymbolElement Rotated(SymbolElement element, Point centre, double degrees) {
  const int angle = QuarterDegrees(WithinTurn(degrees));
  element.at = Rotated(element.at, centre, degrees);
  // An extent can only describe an upright rectangle, so it turns by the nearest whole number of
  // quarter turns: 40 degrees gives none, 50 gives one. The position above still turns by the
  // exact angle.
  element.extent = Turned(element.extent, (angle + kQuarterTurn / 2) / kQuarterTurn);
  if (element.kind == kLine) element.to = Rotated(element.to, centre, degrees);
  if (element.kind == kArc) element.start = Modulo(element.start + angle, kFullTurn);
  return element;
}

}  // namespace etchwork::library
