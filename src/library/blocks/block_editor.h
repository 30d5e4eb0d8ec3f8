// The state of one run of the block program: a symbol editor, and the two jobs that outlast a
// command.
#pragma once

#include <optional>
#include <vector>

#include "library/blocks/text_input_file.h"
#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::gosten {

class BlockEditor : public SymbolEditor {
 public:
  using SymbolEditor::SymbolEditor;

  // Adds a hatch line or a text from a file, marked as such, and gives its index. Tells the user
  // when there is no room.
  std::optional<int> AddFillElement(SymbolElement element);

  // Shows the outcome of a command that went through.
  void Finish();

  // It grows with every set-up until a fill has used it, so it can be gathered from several boxes.
  std::vector<SymbolElement> fill_boundary;
  bool fill_pending = false;

  std::optional<TextInputFile> text_file;  // While it is open.
};

}  // namespace etchwork::library::gosten
