// How far elements, texts and components reach, and whether a pick finds them.
#pragma once

#include <optional>

#include "host/board/database.h"
#include "host/screen/shape.h"

namespace etchwork::host {

// The way from the anchor of a text to the opposite corner of its box.
Point TextExtent(const DrawingStyle& style, int size, int length, int rotation, bool mirrored);

// Free texts and the names of components are measured and drawn as text elements.
SymbolElement AsElement(const FreeText& text);

// Placed on the page. Nothing when the component hides its name or has no symbol.
std::optional<SymbolElement> VisibleName(const StoredComponent& component);

// Around the centre line; a text gives its box.
Box ElementExtent(const SymbolElement& element, const DrawingStyle& style);

// Never on a hidden layer. Widths do not count; rectangles and circles count as filled, arcs and
// texts by their extent.
bool MeetsWindow(const SymbolElement& element, const Box& window, const DrawingStyle& style);

// Joins two boxes, of which the first may be missing.
Box Enclosing(const std::optional<Box>& so_far, const Box& more);

// Around the placed extents of the elements that match; nothing when none does.
std::optional<Box> ElementsExtent(const StoredSymbol& symbol, int selector,
                                  const Placement& placement, const DrawingStyle& style);

struct ComponentBoxes {
  Box pads;
  Box body;
};

// One with nothing in it is replaced by the other; if both are, they are the origin.
ComponentBoxes BoxesOf(const SymbolStore& symbols, const StoredComponent& component,
                       const DrawingStyle& style);

}  // namespace etchwork::host
