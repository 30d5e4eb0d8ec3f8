// Series of copies of the element or pad under the cursor, which itself stays. A series ends at the
// first copy that cannot be added.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

void CopyElementInRow(SymbolEditor& editor, Point cursor);
void CopyPadInRow(SymbolEditor& editor, Point cursor);
void CopyLineInParallel(SymbolEditor& editor, Point cursor);

// The control points give the centre and, if there are three, the angle.
void CopyElementAround(SymbolEditor& editor, Point cursor);
void CopyPadAround(SymbolEditor& editor, Point cursor);

void CompletePolygon(SymbolEditor& editor, Point cursor);

}  // namespace etchwork::library::sirmak
