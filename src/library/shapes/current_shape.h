// The current shape: the one last loaded, which the kernel keeps as its scratch symbol.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::jalots {

inline constexpr int kShapeMenu = 13;
inline constexpr MenuItem kSelectShapeItem{kShapeMenu, 15};

void ShowCurrentShapeName(Kernel& kernel);

// Makes a copy of the symbol the current shape. Without room for it there is none afterwards.
[[nodiscard]] bool SetCurrentShape(Kernel& kernel, SymbolId symbol, std::string_view name);

// It follows the cursor, and a click adds its pad and its conductors to the symbol being edited.
void PlaceCurrentShape(SymbolEditor& editor);

}  // namespace etchwork::library::jalots
