// Gives the pads the numbers of the order in which they are clicked. Meanwhile copies of them pass
// from one temporary symbol to another; the symbol itself changes only when all have their number.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

void RenumberPads(SymbolEditor& editor);

}  // namespace etchwork::library::sirmak
