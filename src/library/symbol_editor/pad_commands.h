// Adding, moving and deleting pads, and placing the name of a schematic entry.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

void AddPadAtCursor(SymbolEditor& editor, Point cursor);
void AddTypedPads(SymbolEditor& editor);
void MovePad(SymbolEditor& editor, Point cursor);
void DeletePad(SymbolEditor& editor, Point cursor);  // Not the only one.
void MoveEntryName(SymbolEditor& editor, Point cursor);

}  // namespace etchwork::library::sirmak
