// The ways of setting a control point: at the cursor, at a typed offset, and at the exact places of
// the board's traces and components.
#pragma once

#include <optional>

#include "editing/dimensions/dimensioner.h"

namespace etchwork::editing::dimensions {

void AddPointAtCursor(Dimensioner& dims, Point cursor);
void AddTypedPoint(Dimensioner& dims);  // From the read-out's reference point.
void AddPointAtCentre(Dimensioner& dims, Point cursor);
void AddPointAtEnd(Dimensioner& dims, Point cursor);
void AddPointAtPad(Dimensioner& dims, Point cursor);
void AddPointAtTraceEnd(Dimensioner& dims, Point cursor);

// The cursor names a component by one of its pads; a mark shows which until the next click, and
// that click picks one of the lines, rectangles, arcs and circles of its symbol, as they lie on
// the board.
struct ComponentElement {
  SymbolElement element;
  Point click;  // Of the pick, which tells which end of the element is meant.
};
std::optional<ComponentElement> PickComponentElement(Dimensioner& dims, Point cursor);

}  // namespace etchwork::editing::dimensions
