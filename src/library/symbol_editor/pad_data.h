// The two menus that show and change one pad of a footprint: its sizes, and its shapes. A click on
// another pad goes over to that one.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

void EditPadValues(SymbolEditor& editor, Point cursor);
void EditPadShapes(SymbolEditor& editor, Point cursor);

}  // namespace etchwork::library::sirmak
