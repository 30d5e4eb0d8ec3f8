// How every block command begins: its click is the first corner of a box, the next closes the box,
// and a third sets the command off. Each of these gives nothing when the user cancels.
#pragma once

#include <optional>

#include "library/blocks/block_transform.h"
#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::gosten {

std::optional<Box> SelectBlockBox(SymbolEditor& editor, const Event& command);

struct Relocation {
  Box box;
  BlockTransform transform;
};

// The closed box follows the cursor, or goes so that CP1 comes to lie on CP2.
std::optional<Relocation> SelectRelocation(SymbolEditor& editor, const Event& command);

struct Deletion {
  Box box;
  bool only_fill = false;
};

std::optional<Deletion> SelectDeletion(SymbolEditor& editor, const Event& command);

struct Array {
  Box box;
  Point step;
  int copies = 0;
};

// The step is the way from CP1 to CP2, or else typed.
std::optional<Array> SelectArray(SymbolEditor& editor, const Event& command);

}  // namespace etchwork::library::gosten
