// Deleting and locking a component, and changing its value.

#include "editing/components/commands.h"
#include "modules/component_changes.h"
#include "modules/integrity.h"
#include "platform/text.h"

namespace etchwork::editing::components {
namespace {

// PickAt shows the lock state before the change. The line is shown again afterwards because the
// Pick is only a copy, while ShowComponentLine asks the kernel for the new flags.
void SetLock(ComponentEditor& editor, Point cursor, bool locked) {
  const auto pick = editor.PickAt(cursor);
  if (!pick) return;
  editor.kernel.SetComponentFlags(pick->component.id, SetBitsIf(locked, kComponentLocked));
  editor.ShowComponentLine(pick->pin);
}

}  // namespace

void DeleteComponent(ComponentEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto pick = editor.PickAt(cursor);
  if (!pick) return;

  kernel.ShowStatusText("DELETE COMPONENT ?");
  // Redrawn while the question stands, so the user sees which component it concerns.
  const auto light = [&](Point) { kernel.RedrawComponent(pick->component.id); };
  const Input answer =
      editor.Await({.menu = kDeleteMenu, .follow = light, .characters_cancel = true});
  // Only F8 confirms. A click, a menu item or another function key also ends the wait, and counts
  // as a refusal just like F10 or a typed character.
  if (answer.key != kF8) return editor.dialogue.CancelCommand();

  RemoveComponent(kernel, pick->component.id);
  NoteBoardChanged(kernel);
  editor.Complete();
}

void LockComponent(ComponentEditor& editor, Point cursor) { SetLock(editor, cursor, true); }

void UnlockComponent(ComponentEditor& editor, Point cursor) { SetLock(editor, cursor, false); }

void EditValue(ComponentEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto pick = editor.PickAt(cursor);
  if (!pick) return;

  const std::string value = TrimmedRight(kernel.ComponentValueText(pick->component.id));
  kernel.ShowStatusText("Current value -" + value);
  const Answer answer = editor.dialogue.PromptLine("Comp. Value ? -");
  // An empty answer keeps the old value, so pressing Enter alone does not erase it.
  if (answer.empty()) return editor.dialogue.CancelCommand();

  SetComponentValueText(kernel, pick->component.id, answer.text);
  editor.Complete();
}

}  // namespace etchwork::editing::components
