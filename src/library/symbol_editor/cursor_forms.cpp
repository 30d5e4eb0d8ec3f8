/*
 * Turns points into the geometry of a line, rectangle, arc or circle. Points already set are used
 * as they are, and each missing one is clicked while a rubber shape follows the cursor. A step
 * that yields no point or arc ends the whole pick with nothing. The elements returned carry only
 * kind and geometry, so the caller has to give them layer and width and add them to the symbol.
 */
#include "library/symbol_editor/cursor_forms.h"

#include "library/symbol_core/arc_geometry.h"
#include "library/symbol_core/element_geometry.h"
#include "library/symbol_core/pointing.h"

namespace etchwork::library::sirmak {
namespace {

using enum ElementKind;

// Until its first point is set, a sample of the element hangs on the cursor.
constexpr double kSampleSize = 0.2;  // Inches.
constexpr int kSampleArcStart = 90;
constexpr int kSampleArcSweep = 170;

constexpr double kDefaultRadius = 0.1;  // Inches.

using Rubber = std::function<void(Point)>;

// The sample is drawn only while tracking; with a first control point the cursor is not asked at
// all.
std::optional<Point> FirstPoint(SymbolEditor& editor, const ControlPoints& points,
                                const Rubber& sample) {
  return points.first ? points.first : TrackCursor(editor, {.draw = sample});
}

// A click on the first point is ignored.
std::optional<Point> SecondPoint(SymbolEditor& editor, const ControlPoints& points, Point first,
                                 const Rubber& rubber) {
  if (points.HasTwo()) return points.second;
  return TrackCursor(editor, {.draw = rubber, .accepts = [&](Point at) { return at != first; }});
}

// The same offset in x and y makes the sample line a diagonal and the sample box a square.
Point SampleDiagonal(const SymbolEditor& editor) {
  return Point{1, 1} * editor.Inches(kSampleSize);
}

// Takes the two points as the ends of a diameter. The start angle is the direction from the centre
// to the first point: from (0,0) to (100,0) gives centre (50,0), radius 50, a start at 180 degrees
// and half a turn of sweep.
Arc HalfCircle(Point from, Point to) {
  return {Midpoint(from, to), Round(Distance(from, to) / 2), QuarterDegrees(DirectionOf(from - to)),
          kFullTurn / 2};
}

// All three points must be set, as they are read without a test; both callers check HasThree
// first. Points that give no arc are reported and end the pick.
std::optional<Arc> ArcThroughControlPoints(SymbolEditor& editor, const ControlPoints& points) {
  const auto arc = ArcThroughThreePoints(*points.first, *points.second, *points.third);
  if (!arc) editor.ReportOutOfRange();
  return arc;
}

// Takes the two ends first, then bends the arc between them with a third point that always comes
// from the cursor.
std::optional<Arc> ShapeArcByCursor(SymbolEditor& editor, const ControlPoints& points) {
  Kernel& kernel = editor.kernel;
  const auto from = FirstPoint(editor, points, [&](Point at) {
    Arc sample{{},
               editor.Inches(kSampleSize),
               QuarterDegrees(kSampleArcStart),
               QuarterDegrees(kSampleArcSweep)};
    // The centre is still at the origin here, so ArcStart gives the offset from centre to start.
    // Subtracting it hangs the arc by its start point on the cursor.
    sample.centre = at - ArcStart(sample);
    kernel.DrawArc(sample);
  });
  if (!from) return std::nullopt;
  const auto to =
      SecondPoint(editor, points, *from, [&](Point at) { kernel.DrawArc(HalfCircle(*from, at)); });
  if (!to) return std::nullopt;

  Arc arc = HalfCircle(*from, *to);
  // Where no arc passes through the three points, the last good one stays, at first the half
  // circle. The click only confirms: the result is the arc as last bent, not one computed from the
  // clicked point.
  const auto bend = [&](Point at) { arc = ArcThroughThreePoints(*from, *to, at).value_or(arc); };
  if (!TrackCursor(editor, {.follow = bend, .draw = [&](Point) { kernel.DrawArc(arc); }})) {
    return std::nullopt;
  }
  return NormaliseArcAngles(arc);
}

SymbolElement Circle(Point centre, int radius) {
  return {.kind = kCircle, .at = centre, .radius = radius};
}

}  // namespace

std::optional<SymbolElement> PickLine(SymbolEditor& editor, const ControlPoints& points) {
  Kernel& kernel = editor.kernel;
  const auto from = FirstPoint(editor, points,
                               [&](Point at) { kernel.DrawLine(at, at + SampleDiagonal(editor)); });
  if (!from) return std::nullopt;
  const auto to = SecondPoint(editor, points, *from, [&](Point at) { kernel.DrawLine(*from, at); });
  if (!to) return std::nullopt;
  return SymbolElement{.kind = kLine, .at = *from, .to = *to};
}

std::optional<SymbolElement> PickRectangle(SymbolEditor& editor, const ControlPoints& points) {
  Kernel& kernel = editor.kernel;
  const auto corner =
      FirstPoint(editor, points, [&](Point at) { kernel.DrawBox(at, SampleDiagonal(editor)); });
  if (!corner) return std::nullopt;

  // Both sides must differ from zero: (0,0) to (50,0) is refused, although the two points are
  // distinct.
  const auto spans_area = [&](Point far) { return far.x != corner->x && far.y != corner->y; };
  // A second control point that would give a zero side is passed over, and the cursor is asked
  // instead. Clicks are not filtered while tracking, so the chosen corner is tested again below.
  const auto far =
      points.HasTwo() && spans_area(*points.second)
          ? points.second
          : TrackCursor(editor, {.draw = [&](Point at) { kernel.DrawBox(*corner, at - *corner); }});
  if (!far) return std::nullopt;
  if (!spans_area(*far)) {
    editor.dialogue.BeepMessage("Zero size(s) rectangle");
    return std::nullopt;
  }
  // The extent keeps its sign: from (100,100) to (40,160) it is (-60,60), and the element stays
  // anchored at the first corner.
  return SymbolElement{.kind = kRectangle, .at = *corner, .extent = *far - *corner};
}

std::optional<SymbolElement> PickArc(SymbolEditor& editor, const ControlPoints& points) {
  const auto arc = points.HasThree() ? ArcThroughControlPoints(editor, points)
                                     : ShapeArcByCursor(editor, points);
  if (!arc) return std::nullopt;
  return WithArc({.kind = kArc}, *arc);
}

std::optional<SymbolElement> PickCircle(SymbolEditor& editor, const ControlPoints& points) {
  // Two control points are the ends of a diameter and three lie on the rim. A single one is the
  // centre, as in the clicked form below.
  if (points.HasTwo()) {
    const auto arc = points.HasThree() ? ArcThroughControlPoints(editor, points)
                                       : HalfCircle(*points.first, *points.second);
    if (!arc) return std::nullopt;
    return Circle(arc->centre, arc->radius);
  }

  Kernel& kernel = editor.kernel;
  const auto centre = FirstPoint(
      editor, points, [&](Point at) { kernel.DrawCircle(at, editor.Inches(kSampleSize)); });
  if (!centre) return std::nullopt;

  // A click on the centre itself gives the default radius rather than a circle of radius zero. The
  // rubber circle and the result both use this function, so what was seen is what is made.
  const auto radius_to = [&](Point at) {
    return at == *centre ? editor.Inches(kDefaultRadius) : Round(Distance(*centre, at));
  };
  const auto rim =
      TrackCursor(editor, {.draw = [&](Point at) { kernel.DrawCircle(*centre, radius_to(at)); }});
  if (!rim) return std::nullopt;
  return Circle(*centre, radius_to(*rim));
}

}  // namespace etchwork::library::sirmak
