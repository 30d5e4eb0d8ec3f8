// The geometry of a new element from typed measures. Each gives nothing when it was cancelled or
// refused; whether the result fits the usable area is tested when it is added.
#pragma once

#include <optional>

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

std::optional<SymbolElement> AskLine(SymbolEditor& editor, Point from);
std::optional<SymbolElement> AskRectangle(SymbolEditor& editor, Point corner);
std::optional<SymbolElement> AskArc(SymbolEditor& editor, Point centre);
std::optional<SymbolElement> AskCircle(SymbolEditor& editor, Point centre);

}  // namespace etchwork::library::sirmak
