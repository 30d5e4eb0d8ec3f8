/*
 * Builds new elements from measures typed at prompts. Each function asks for its values in turn
 * and stops at the first one that is cancelled or refused, so later prompts appear only after a
 * good answer. The element is returned to the caller; nothing is added to the symbol here.
 */
#include "library/symbol_editor/typed_forms.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "library/symbol_core/arc_geometry.h"
#include "library/symbol_core/element_geometry.h"

namespace etchwork::library::sirmak {
namespace {

using enum ElementKind;

std::optional<int> AskLimitedLength(SymbolEditor& editor, std::string_view name) {
  const auto length = editor.AskLength(name);
  // A cancelled prompt passes through without a report. The limit holds in both directions, and
  // the sign is kept for the caller.
  if (!length || std::abs(*length) <= kLongestLength) return length;
  editor.ReportOutOfRange();
  return std::nullopt;
}

std::optional<double> AskDegrees(SymbolEditor& editor, std::string_view name, char sign) {
  return editor.PromptNumber(std::string(name) + sign + kDegreeSign + " -");
}

}  // namespace

std::optional<SymbolElement> AskLine(SymbolEditor& editor, Point from) {
  const auto length = AskLimitedLength(editor, "L");
  // An empty length skips this prompt and leaves the angle empty too, so the one test below covers
  // both.
  const auto angle = length ? editor.PromptNumber("< DEG:") : std::nullopt;
  if (!angle) return std::nullopt;
  return SymbolElement{.kind = kLine, .at = from, .to = from + PolarVector(*length, *angle)};
}

std::optional<SymbolElement> AskRectangle(SymbolEditor& editor, Point corner) {
  const auto base = editor.AskLength("base");
  // The far end of the base is tested before the height is asked for, so a base that is too long
  // is refused at once.
  if (!base || !editor.CheckPointRange(corner + Point{*base, 0})) return std::nullopt;
  const auto height = editor.AskLength("height");
  if (!height) return std::nullopt;
  // Negative measures are allowed and extend the rectangle the other way, but one of zero would
  // leave no area.
  if (*base == 0 || *height == 0) {
    editor.Beep();
    return std::nullopt;
  }
  return SymbolElement{.kind = kRectangle, .at = corner, .extent = {*base, *height}};
}

std::optional<SymbolElement> AskArc(SymbolEditor& editor, Point centre) {
  const auto radius = AskLimitedLength(editor, "R");
  const auto start = radius ? AskDegrees(editor, "START ", kAngleSign) : std::nullopt;
  const auto sweep = start ? AskDegrees(editor, "ARC  ", kArcSign) : std::nullopt;
  if (!sweep) return std::nullopt;
  // A full turn either way is still accepted: -360 passes, 361 is reported.
  if (std::abs(*sweep) > kDegreesInTurn) {
    editor.ReportOutOfRange();
    return std::nullopt;
  }

  // The sign of the radius is dropped, so -50 means 50. The start angle is brought within a turn,
  // while the sweep keeps its sign until the angles are normalised.
  const Arc arc{centre, std::abs(*radius), QuarterDegrees(WithinTurn(*start)),
                QuarterDegrees(*sweep)};
  return WithArc({.kind = kArc}, NormaliseArcAngles(arc));
}

std::optional<SymbolElement> AskCircle(SymbolEditor& editor, Point centre) {
  const auto radius = editor.AskLength("R");
  if (!radius) return std::nullopt;
  return SymbolElement{.kind = kCircle, .at = centre, .radius = std::abs(*radius)};
}

}  // namespace etchwork::library::sirmak
