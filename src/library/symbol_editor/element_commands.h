// Deleting the element under the cursor, and seeing or changing its layer, width and size. The new
// value is that of the tool which was picked.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

void DeleteElement(SymbolEditor& editor, Point cursor);
void SwitchOutlineLayer(SymbolEditor& editor, Point cursor);
void ShowElementStyle(SymbolEditor& editor, Point cursor);

void ChangeTextSize(SymbolEditor& editor, const Event& event);
void ChangeWidth(SymbolEditor& editor, const Event& event);  // On the schematic side, the style.
void ChangeConductorLayer(SymbolEditor& editor, const Event& event);
void ChangeTextLayer(SymbolEditor& editor, const Event& event);

}  // namespace etchwork::library::sirmak
