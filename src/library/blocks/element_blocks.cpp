/*
 * Applies one selected block to the elements of its box. Each command gets its selection from the
 * user, gathers the matching elements into a list, and then writes, adds or deletes from that
 * list. As the list is complete before the first change, copies that land in the box are not
 * copied again.
 */
#include "library/blocks/element_blocks.h"

#include "library/blocks/box_contents.h"
#include "library/blocks/box_selection.h"
#include "library/symbol_core/adding.h"
#include "library/symbol_core/element_geometry.h"

namespace etchwork::library::gosten {
namespace {

bool FitsOrBeep(BlockEditor& editor, const SymbolElement& element) {
  if (IsInRange(element)) return true;
  editor.Beep();
  return false;
}

// A copy keeps the class and the link of its original.
bool AddCopy(BlockEditor& editor, const SymbolElement& copy) {
  if (editor.kernel.AddWholeElement(editor.symbol, copy)) return true;
  editor.dialogue.AlertNoMoreItems();
  return false;
}

}  // namespace

void MoveElements(BlockEditor& editor, const Event& command) {
  const auto block = SelectRelocation(editor, command);
  if (!block) return;
  for (const SymbolElement& element : FindInBox(editor, block->box, kDrawnElements)) {
    const SymbolElement moved = block->transform.Of(element);
    if (FitsOrBeep(editor, moved)) WriteElement(editor, moved);
  }
  editor.Finish();
}

void CopyElements(BlockEditor& editor, const Event& command) {
  const auto block = SelectRelocation(editor, command);
  if (!block) return;
  for (const SymbolElement& element : FindInBox(editor, block->box, kDrawnElements)) {
    const SymbolElement copy = block->transform.Of(element);
    // A copy out of range is passed over and the rest go on, but when there is no room the command
    // ends at once, with the copies made so far kept.
    if (FitsOrBeep(editor, copy) && !AddCopy(editor, copy)) return;
  }
  editor.Finish();
}

void RepeatElements(BlockEditor& editor, const Event& command) {
  const auto array = SelectArray(editor, command);
  if (!array) return;
  for (const SymbolElement& element : FindInBox(editor, array->box, kDrawnElements)) {
    for (int steps = 1; steps <= array->copies; ++steps) {
      // Each copy is measured from the original, so a step of (10, 0) with 3 copies gives shifts
      // of 10, 20 and 30. The first that does not fit ends the row, since later ones lie farther
      // out.
      const SymbolElement copy = Shifted(element, array->step * steps);
      if (!FitsOrBeep(editor, copy)) break;
      if (!AddCopy(editor, copy)) return;
    }
  }
  editor.Finish();
}

void DeleteElements(BlockEditor& editor, const Event& command) {
  const auto block = SelectDeletion(editor, command);
  if (!block) return;
  const std::vector<SymbolElement> elements =
      FindInBox(editor, block->box, block->only_fill ? kFillElement : kDrawnElements);
  if (elements.empty()) return;

  for (const SymbolElement& element : elements) editor.HighlightElement(element.index);
  if (editor.dialogue.AskYesNoMenu("Delete ?")) {
    for (const SymbolElement& element : elements) {
      editor.kernel.DeleteSymbolElement(editor.symbol, element.index);
    }
  }
  // Runs after a no as well, as the elements were highlighted before the question.
  editor.Finish();
}

}  // namespace etchwork::library::gosten
