#include "library/symbol_core/arc_geometry.h"

#include <cmath>
#include <utility>

#include "library/symbol_core/element_geometry.h"
#include "modules/angles.h"

namespace etchwork::library {
namespace {

// The counter-clockwise arc between two points whose centre lies to the left of the middle of their
// chord, by `lean` times the chord's length.
Arc ArcOverChord(Point from, Point to, double lean) {
  const Point chord = to - from;
  const double x = chord.x / 2.0 - lean * chord.y;
  const double y = chord.y / 2.0 + lean * chord.x;
  const int start = QuarterDegrees(AngleOfVector(-x, -y));
  const int end = QuarterDegrees(AngleOfVector(chord.x - x, chord.y - y));
  return {.centre = from + Point{Round(x), Round(y)},
          .radius = Round(std::hypot(x, y)),
          .start = Modulo(start, kFullTurn),
          .sweep = Modulo(end - start, kFullTurn)};
}

std::optional<Arc> IfPossible(const Arc& arc) {
  if (!kBoardArea.Contains(arc.centre) || arc.radius > kLongestLength) return std::nullopt;
  return arc;
}

// Half the cotangent of the angle from `a` to `b`, which must not be parallel.
double LeanOf(Point a, Point b) {
  return static_cast<double>(Dot(a, b)) / static_cast<double>(2 * Cross(a, b));
}

}  // namespace

Arc NormaliseArcAngles(Arc arc) {
  if (arc.sweep < 0) {
    arc.start += arc.sweep;
    arc.sweep = -arc.sweep;
  }
  arc.start = Modulo(arc.start, kFullTurn);
  return arc;
}

std::optional<Arc> ArcThroughThreePoints(Point first, Point second, Point through) {
  const auto side = Cross(second - first, through - first);
  if (side == 0) return std::nullopt;

  // A counter-clockwise arc bulges to the right of its chord.
  if (side > 0) std::swap(first, second);
  return IfPossible(ArcOverChord(first, second, LeanOf(first - through, second - through)));
}

std::optional<Arc> DragArcEnd(const Arc& arc, bool start_is_dragged, Point cursor) {
  const Point from = start_is_dragged ? cursor : ArcStart(arc);
  const Point to = start_is_dragged ? ArcEnd(arc) : cursor;
  if (from == to || arc.sweep % kFullTurn == 0) return std::nullopt;

  Arc dragged = ArcOverChord(from, to, 1 / (2 * std::tan(RadiansOf(arc.sweep) / 2)));
  dragged.sweep = arc.sweep;
  return IfPossible(dragged);
}

Arc ChangeArcRadius(Arc arc, Point cursor) {
  arc.radius = Round(Distance(arc.centre, cursor));
  return arc;
}

std::optional<Arc> TangentArc(Point from, Point heading, Point to) {
  const auto side = Cross(heading, to - from);
  if (side == 0) return std::nullopt;

  Arc arc = ArcOverChord(from, to, LeanOf(heading, to - from));
  if (side < 0 && arc.sweep != 0) arc.sweep -= kFullTurn;
  return arc;
}

Point HeadingAtEnd(const Arc& arc, Point end) { return Turned(end - arc.centre, Sign(arc.sweep)); }

}  // namespace etchwork::library
