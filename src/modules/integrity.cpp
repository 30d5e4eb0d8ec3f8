/*
 * Keeps one bit for each side in an element of the integrity slot. Commands only set the
 * board-changed parameter; MarkIntegrityWord moves that into the word, and the warning tests the
 * bit of the opposite side.
 */
#include "modules/integrity.h"

#include <string>

#include "modules/units.h"

namespace etchwork {

std::optional<int> ReadIntegrityWord(Kernel& kernel) {
  const auto element = kernel.GetSlotElement(kIntegritySlot, 1);
  if (!element) return std::nullopt;
  return element->c;
}

void WriteIntegrityWord(Kernel& kernel, int word) {
  kernel.CreateSlot(kIntegritySlot, "INTEGR");
  kernel.PutSlotElement(kIntegritySlot, {.c = word});
}

void NoteBoardChanged(Kernel& kernel) { kernel.SetParameter(kParamBoardChanged, 1); }

void MarkIntegrityWord(Kernel& kernel) {
  if (kernel.GetParameter(kParamBoardChanged) == 0) return;
  // Without a word the function leaves before the parameter is cleared, so the change stays noted
  // until a word exists.
  const auto word = ReadIntegrityWord(kernel);
  if (!word) return;

  kernel.SetParameter(kParamBoardChanged, 0);
  // The other side's bit is kept: a change on the schematic side turns 8 into 8 | 4 = 12.
  WriteIntegrityWord(kernel,
                     *word | (IsSchematicSide(kernel) ? kSchematicChanged : kLayoutChanged));
}

std::string AnnotationWarningText(Kernel& kernel) {
  const bool schematic = IsSchematicSide(kernel);
  const int other_side = schematic ? kLayoutChanged : kSchematicChanged;
  // A missing word counts as 0 and gives no warning. On the layout side, 12 & 4 is not zero, so
  // the text asks for Front.
  if ((ReadIntegrityWord(kernel).value_or(0) & other_side) == 0) return "";

  const std::string direction = schematic ? "Back" : "Front";
  return "Execute " + direction + " annotatation before any changes";
}

void AnnotationWarning(Frame& frame) {
  const std::string text = AnnotationWarningText(frame.kernel);
  if (!text.empty()) frame.dialogue.BeepMessage(text);
}

}  // namespace etchwork
