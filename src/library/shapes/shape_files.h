// Shape files: symbol files with the extension ".SHP" in the library directory, each with one pad
// at the origin.
#pragma once

#include "library/shapes/shape_group.h"
#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::jalots {

// Lets the user choose a file, which becomes the current shape.
void LoadShape(SymbolEditor& editor);

// Asks for the file's name.
void SaveShape(SymbolEditor& editor, const ShapeGroup& group);

}  // namespace etchwork::library::jalots
