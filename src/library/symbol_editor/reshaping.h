// Moving, stretching and turning the element under the cursor. Where it matters, the end nearer to
// the cursor is the one that is taken hold of.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

void MoveElement(SymbolEditor& editor, Point cursor);
void StretchElement(SymbolEditor& editor, Point cursor);
void StretchArcRadius(SymbolEditor& editor, Point cursor);
void StretchArcEnd(SymbolEditor& editor, Point cursor);
void TurnLine(SymbolEditor& editor, Point cursor);

// One step for each click, without dragging.
void TurnTextOrArc(SymbolEditor& editor, Point cursor);

}  // namespace etchwork::library::sirmak
