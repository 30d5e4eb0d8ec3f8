// What is done to a symbol before an editor lets go of it.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library {

// Leaves the attribute texts with no class but their own.
void RestoreAttributeTexts(SymbolEditor& editor);

void RemoveDegenerateElements(SymbolEditor& editor);

// Moves pad 1 to the origin and all else with it; on the layout side the connectivity follows. The
// components that use the symbol move the other way, so that no pad moves on the board.
void NormaliseSymbol(SymbolEditor& editor);

}  // namespace etchwork::library
