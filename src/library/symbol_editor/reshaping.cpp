/*
 * Changes the shape of an existing element, mostly by dragging. A command picks an element and its
 * nearer end, then hands DragElement one of the reshape functions, which works out the new element
 * for each cursor position. The reshape functions touch neither the symbol nor the editor, and
 * some give nothing where no valid shape exists. Turning a text or an arc needs no drag and is
 * written to the symbol directly.
 */
#include "library/symbol_editor/reshaping.h"

#include "library/symbol_core/arc_geometry.h"
#include "library/symbol_core/picking.h"
#include "library/symbol_core/pointing.h"

namespace etchwork::library::sirmak {
namespace {

using enum ElementKind;

constexpr int kArcTurnStep = kQuarterTurn / 2;

// The element, taken by one of its ends, with the cursor at a new place.
using Shape = std::optional<SymbolElement>;
using Reshape = Shape (*)(SymbolElement element, const Ends& ends, Point cursor);

Shape AsArc(const SymbolElement& element, const std::optional<Arc>& arc) {
  if (!arc) return std::nullopt;
  return WithArc(element, *arc);
}

// A circle is carried by its centre, so that this lands on the grid.
Shape MoveByCursor(SymbolElement element, const Ends& ends, Point cursor) {
  // The line is made to start at the picked end. Taken at (100,0), a line from (0,0) with the
  // cursor at (120,30) becomes one from (120,30) to (20,30).
  if (element.kind == kLine) {
    element.at = ends.picked;
    element.to = ends.other;
  }
  return Shifted(element, cursor - (element.kind == kCircle ? element.at : ends.picked));
}

Shape StretchByCursor(SymbolElement element, const Ends& ends, Point cursor) {
  if (element.kind == kArc) {
    // The new arc runs through the fixed end, the old place of the picked end and the cursor, so
    // it keeps a point of the old curve.
    return AsArc(element, ArcThroughThreePoints(ends.other, ends.picked, cursor));
  }

  // The fixed point becomes the origin of what follows: a line's start, a circle's centre or a
  // rectangle's corner.
  element.at = ends.other;
  if (element.kind == kLine) element.to = cursor;
  if (element.kind == kCircle) element.radius = Round(Distance(element.at, cursor));
  if (element.kind == kRectangle) {
    element.extent = cursor - element.at;
    // A rectangle without width or height is refused: from corner (10,10) to cursor (10,40) the
    // extent would be (0,30).
    if (element.extent.x == 0 || element.extent.y == 0) return std::nullopt;
  }
  return element;
}

Shape SwingByCursor(SymbolElement line, const Ends& ends, Point cursor) {
  // On the fixed end itself the cursor gives no direction.
  if (cursor == ends.other) return std::nullopt;
  line.at = ends.other;
  // The cursor sets only the direction; the length stays that of the picked line, however far away
  // the cursor is.
  line.to = line.at + PolarVector(Distance(ends.other, ends.picked), DirectionOf(cursor - line.at));
  return line;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): every reshape has the one signature.
Shape ArcRadiusByCursor(SymbolElement arc, const Ends&, Point cursor) {
  return WithArc(arc, ChangeArcRadius(arc.AsArc(), cursor));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): every reshape has the one signature.
Shape ArcEndByCursor(SymbolElement arc, const Ends& ends, Point cursor) {
  return AsArc(arc, DragArcEnd(arc.AsArc(), ends.first_is_picked, cursor));
}

void Drag(SymbolEditor& editor, const SymbolElement& element, const Ends& ends, Reshape reshape) {
  // Each call starts from the element as picked, not from the last trial shape, so rounding does
  // not build up during a drag.
  DragElement(editor, element, [&](Point cursor) { return reshape(element, ends, cursor); });
}

// Distances are read out from the end that stays.
void Stretch(SymbolEditor& editor, Point cursor, const ElementSearch& search, Reshape reshape) {
  const auto element = PickElementOfMode(editor, cursor, search);
  if (!element || element->kind == kText) return;

  const Ends ends = PickedEnd(*element, cursor);
  editor.read_out.reference = ends.other;
  Drag(editor, *element, ends, reshape);
}

}  // namespace

void MoveElement(SymbolEditor& editor, Point cursor) {
  if (const auto element = PickElementOfMode(editor, cursor)) {
    Drag(editor, *element, PickedEnd(*element, cursor), MoveByCursor);
  }
}

void StretchElement(SymbolEditor& editor, Point cursor) {
  Stretch(editor, cursor, {}, StretchByCursor);
}

void StretchArcRadius(SymbolEditor& editor, Point cursor) {
  Stretch(editor, cursor, OfKind(kArc), ArcRadiusByCursor);
}

void StretchArcEnd(SymbolEditor& editor, Point cursor) {
  Stretch(editor, cursor, OfKind(kArc), ArcEndByCursor);
}

void TurnLine(SymbolEditor& editor, Point cursor) {
  editor.read_out.shows_angle = true;
  Stretch(editor, cursor, OfKind(kLine), SwingByCursor);
}

void TurnTextOrArc(SymbolEditor& editor, Point cursor) {
  const auto turns = [](const SymbolElement& element) {
    return element.kind == kText || element.kind == kArc;
  };
  auto element = PickElementOfMode(editor, cursor, {.wanted = turns});
  if (!element) return;

  if (element->kind == kText) {
    editor.kernel.SetElementStyle(editor.symbol, element->index, element->layer, element->width,
                                  (element->rotation + 1) % 4);
  } else {
    // Goes to the next step and onto the grid of eighths of a turn at once. A start at 50 degrees
    // gives 50 / 45 + 1 = 2.11, rounded to 2, which is 90 degrees.
    const int steps = Round(static_cast<double>(element->start) / kArcTurnStep + 1);
    element->start = Modulo(steps * kArcTurnStep, kFullTurn);
    // A turned arc covers other ground, so it is tested before anything is written.
    if (!editor.CheckElementRange(*element)) return;
    editor.kernel.SetElementGeometry(editor.symbol, element->index, *element);
  }
  editor.RedrawSymbol();
}

}  // namespace etchwork::library::sirmak
