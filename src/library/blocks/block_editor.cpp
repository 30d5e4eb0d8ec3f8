/*
 * Marks an element as fill and shows its layer before adding it, and closes a command with a
 * redraw and memory report.
 */
#include "library/blocks/block_editor.h"

namespace etchwork::library::gosten {

std::optional<int> BlockEditor::AddFillElement(SymbolElement element) {
  element.flags |= kFillElement;
  kernel.SetLayerShown(element.layer, true);
  const auto index = kernel.AddWholeElement(symbol, element);
  if (!index) dialogue.AlertNoMoreItems();
  return index;
}

void BlockEditor::Finish() {
  RedrawScreen();
  ReportMemory();
}

}  // namespace etchwork::library::gosten
