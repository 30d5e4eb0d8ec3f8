/*
 * Makes series of copies from one picked element or pad, in a row or around a centre, and
 * completes a polygon from one of its sides. A command picks first, then asks for the step or
 * rotation and the count, and hands AddSeries a function that makes a copy from its number. Row
 * and rotation copies are each worked out from the original, so rounding does not build up,
 * whereas the sides of a polygon each continue the one before.
 */
#include "library/symbol_editor/copies.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <string>
#include <utility>

#include "library/symbol_core/adding.h"
#include "library/symbol_core/arc_geometry.h"
#include "library/symbol_core/picking.h"
#include "modules/angles.h"

namespace etchwork::library::sirmak {
namespace {

constexpr int kFewestSides = 3;

struct Rotation {
  Point centre;
  double degrees = 0;
};

// `add` makes copy 1, 2 and so on. After a failure its message stays.
void AddSeries(SymbolEditor& editor, int count, const std::function<bool(int)>& add) {
  for (int copy = 1; copy <= count; ++copy) {
    // Copies made before the failure stay in the symbol. The memory report is skipped, as its
    // message would follow that of the failure.
    if (!add(copy)) return;
  }
  editor.RedrawSymbol();
  editor.ReportMemory();
}

// No valid answer counts as 0, for which AddSeries makes no copy.
int AskCount(SymbolEditor& editor) { return Round(editor.PromptNumber("n ?").value_or(0)); }

std::optional<int> WithinStepLimit(SymbolEditor& editor, std::optional<int> length) {
  // Nothing is passed on silently, since the user gave no length; the beep is for one that is too
  // long in either direction.
  if (!length || std::abs(*length) <= kBoardLimit) return length;
  editor.Beep();
  return std::nullopt;
}

// `add` makes the copy at that offset.
void AddRow(SymbolEditor& editor, Point step, const std::function<bool(Point)>& add) {
  const int count = AskCount(editor);
  // A zero step would pile all the copies on the original.
  if (step != Point{}) AddSeries(editor, count, [&](int copy) { return add(step * copy); });
}

std::optional<Point> AskStep(SymbolEditor& editor) {
  const auto dx = WithinStepLimit(editor, editor.AskLength("dX"));
  const auto dy = dx ? WithinStepLimit(editor, editor.AskLength("dY")) : std::nullopt;
  if (!dy) return std::nullopt;
  return Point{*dx, *dy};
}

void AddRowOf(SymbolEditor& editor, const SymbolElement& element, Point step) {
  AddRow(editor, step,
         [&](Point offset) { return AddElement(editor, Shifted(element, offset)).has_value(); });
}

// The centre from which the chord is seen under that angle, to the right of the chord.
Point CentreBesideChord(Point from, Point to, double degrees) {
  // Half the chord divided by the tangent of half the angle is the distance from the chord to the
  // centre. A chord from (0, 0) to (100, 0) under 90 degrees gives 50 / 1, so the centre is (50,
  // -50). Under 180 degrees the tangent is huge, and the centre falls on the midpoint.
  const double distance = Distance(from, to) / 2 / std::abs(std::tan(Radians(degrees / 2)));
  return Midpoint(from, to) + PolarVector(distance, DirectionOf(to - from) - kRightAngle);
}

// Uses up the control points.
std::optional<Rotation> AskRotation(SymbolEditor& editor) {
  if (!editor.control_points.first) {
    editor.dialogue.ShowMessage("Set CP(s) to define rotation");
    return std::nullopt;
  }
  // Emptied before the angle is asked, so the points are used up even if the user then gives no
  // angle.
  const auto [first, second, third] = std::exchange(editor.control_points, {});
  if (second && third) {
    // The third point is the centre, and the turn leads from the first to the second as seen from
    // there. With CP3 at (0, 0), CP1 at (10, 0) and CP2 at (0, 10), it is 90 degrees.
    return Rotation{*third, DirectionOf(*second - *third) - DirectionOf(*first - *third)};
  }

  const double degrees = editor.PromptNumber("Angle (deg) - ").value_or(0);
  if (degrees == 0 || std::abs(degrees) > kDegreesInTurn) return std::nullopt;
  const Point centre = second ? CentreBesideChord(*first, *second, degrees) : *first;
  // The centre may lie outside the usable area but must fit a word. Small angles send it far away:
  // a chord of 100 under 1 degree puts it about 5729 from the chord.
  if (!FitsWord(centre.x) || !FitsWord(centre.y)) {
    editor.ReportOutOfRange();
    return std::nullopt;
  }
  return Rotation{centre, degrees};
}

// A rectangle cannot lie aslant, so one that is only an outline is turned as four lines.
std::vector<SymbolElement> TurnableParts(const SymbolElement& element) {
  if (element.kind != ElementKind::kRectangle || IsConductor(element)) return {element};
  std::vector<SymbolElement> sides;
  for (const Segment& side : SidesOf(element)) {
    sides.push_back(SymbolElement::MakeLine(side.from, side.to, element.layer, element.width));
  }
  return sides;
}

bool AddTurnedCopy(SymbolEditor& editor, const SymbolElement& element, const Rotation& rotation) {
  std::vector<SymbolElement> parts = TurnableParts(element);
  for (SymbolElement& part : parts) part = Rotated(part, rotation.centre, rotation.degrees);
  // All parts are checked before the first is added, so a rectangle that would partly leave the
  // range does not leave some of its sides behind.
  if (!std::ranges::all_of(parts, IsInRange)) {
    editor.Beep();
    return false;
  }
  return std::ranges::all_of(
      parts, [&](const SymbolElement& part) { return AddElement(editor, part).has_value(); });
}

// It runs from its other end to the one that was picked.
std::optional<SymbolElement> PickDirectedLine(SymbolEditor& editor, Point cursor) {
  auto line = PickElementOfMode(editor, cursor);
  if (!line || line->kind != ElementKind::kLine) return std::nullopt;
  // The line is made to point towards the click: one from (0, 0) to (100, 0), clicked near (0, 0),
  // comes back running from (100, 0) to (0, 0). The choice of end thus decides on which side a
  // parallel copy or a polygon will lie.
  if (PickedEnd(*line, cursor).first_is_picked) std::swap(line->at, line->to);
  return line;
}

}  // namespace

void CopyElementInRow(SymbolEditor& editor, Point cursor) {
  const auto element = PickElementOfMode(editor, cursor);
  if (const auto step = element ? AskStep(editor) : std::nullopt) AddRowOf(editor, *element, *step);
}

void CopyPadInRow(SymbolEditor& editor, Point cursor) {
  const auto pad = PickPad(editor, cursor);
  const auto step = pad ? AskStep(editor) : std::nullopt;
  if (!step) return;
  AddRow(editor, *step, [&](Point offset) {
    return AddPad(editor, PadMovedTo(editor, *pad, pad->at + offset)).has_value();
  });
}

void CopyLineInParallel(SymbolEditor& editor, Point cursor) {
  const auto line = PickDirectedLine(editor, cursor);
  if (!line) return;
  const auto typed = editor.PromptNumber("distance " + editor.unit.Suffix() + "-");
  // No answer and a distance beyond the limit both become 0, which ends the command on the next
  // line.
  const int distance = WithinStepLimit(editor, editor.unit.Typed(typed.value_or(0))).value_or(0);
  if (distance == 0) return;
  // The step is at right angles to the line, to the right of its direction. For a line from (0, 0)
  // to (100, 0) and a distance of 20 it is (0, -20).
  AddRowOf(editor, *line, PolarVector(distance, DirectionOf(line->to - line->at) - kRightAngle));
}

void CopyElementAround(SymbolEditor& editor, Point cursor) {
  const auto element = PickElementOfMode(editor, cursor);
  const auto rotation = element ? AskRotation(editor) : std::nullopt;
  if (!rotation) return;

  const int count = AskCount(editor);
  const bool solid = element->kind == ElementKind::kRectangle && IsConductor(*element);
  // A solid rectangle is not split into lines, and Rotated gives its extent the nearest quarter
  // turn. At any other angle its place and its extent would turn by different amounts.
  if (solid && QuarterDegrees(WithinTurn(rotation->degrees)) != kQuarterTurn) {
    return editor.dialogue.ShowMessage(std::string("Only 90") + kDegreeSign +
                                       " rot. for solid rectangle");
  }
  AddSeries(editor, count, [&](int copy) {
    return AddTurnedCopy(editor, *element, {rotation->centre, copy * rotation->degrees});
  });
}

void CopyPadAround(SymbolEditor& editor, Point cursor) {
  const auto pad = PickPad(editor, cursor);
  const auto rotation = pad ? AskRotation(editor) : std::nullopt;
  if (!rotation) return;

  AddSeries(editor, AskCount(editor), [&](int copy) {
    const Point at = Rotated(pad->at, rotation->centre, copy * rotation->degrees);
    // The first place outside the usable area ends the series, even if later copies would come
    // back inside.
    if (kBoardArea.Contains(at)) return AddPad(editor, PadMovedTo(editor, *pad, at)).has_value();
    editor.Beep();
    return false;
  });
}

void CompletePolygon(SymbolEditor& editor, Point cursor) {
  const auto first = PickDirectedLine(editor, cursor);
  if (!first) return;
  const int sides = Round(editor.PromptNumber(" N (polygon) - ").value_or(0));
  if (sides < kFewestSides) return;

  // The corners are followed unrounded, so that the last side is as long as the others.
  const std::complex<double> turn = std::polar(1.0, Radians(kDegreesInTurn / sides));
  std::complex<double> stride(first->to.x - first->at.x, first->to.y - first->at.y);
  std::complex<double> corner(first->to.x, first->to.y);
  SymbolElement side = *first;
  // The picked line is the first side, so one fewer is added. For four sides from (0, 0) to (100,
  // 0), the stride turns to (0, 100) and the next corner is (100, 100), then (0, 100), and the
  // third new side returns to (0, 0).
  AddSeries(editor, sides - 1, [&](int added) {
    stride *= turn;
    corner += stride;
    // Starts at the rounded end of the side before, so that neighbours share exactly the same
    // corner.
    side.at = side.to;
    // The last side takes the stored start of the first instead of the computed corner, which
    // closes the polygon whatever the rounding.
    side.to = added == sides - 1 ? first->at : Point{Round(corner.real()), Round(corner.imag())};
    return AddElement(editor, side).has_value();
  });
}

}  // namespace etchwork::library::sirmak
