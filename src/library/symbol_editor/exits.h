// The ways out of the symbol editor. Each cleans the symbol up first, and leaves it in the kernel.
#pragma once

#include "library/symbol_editor/menus.h"

namespace etchwork::library::sirmak {

// To the library, or to the program that asked for a direct edit.
[[noreturn]] void ExitEditor(SymbolEditor& editor);

[[noreturn]] void ChainBlockProgram(SymbolEditor& editor, Mode mode);
[[noreturn]] void ChainShapeProgram(SymbolEditor& editor);

}  // namespace etchwork::library::sirmak
