// What counts as lying inside a box.
#pragma once

#include <vector>

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::gosten {

// The one point that decides for an element: the middle of a line or a rectangle, the start of an
// arc, the centre of a circle, the anchor of a text.
Point TestPoint(const SymbolElement& element);

// The elements of the edit mode that match the selector, as far as their layers are shown.
std::vector<SymbolElement> FindInBox(SymbolEditor& editor, const Box& box, int selector);

// From the highest number down, so that deleting one leaves the numbers of the rest as they are.
std::vector<PadRecord> PadsInBox(SymbolEditor& editor, const Box& box);

}  // namespace etchwork::library::gosten
