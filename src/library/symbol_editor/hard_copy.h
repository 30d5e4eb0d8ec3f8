// The view on paper, under a header that names the symbol.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

void PrintHardCopy(SymbolEditor& editor);

}  // namespace etchwork::library::sirmak
