// The names as they are printed beside the components.

#include "editing/components/commands.h"

namespace etchwork::editing::components {
namespace {

// Size 1 has item 5, size 2 item 6, and so on.
constexpr MenuItem SizeItem(int size) { return {kNameSizeMenu, size + 4}; }

// Picks the component and not its text, since a hidden text gives the user nothing to aim at.
void SetNameVisible(ComponentEditor& editor, Point cursor, bool visible) {
  const auto pick = editor.PickAt(cursor);
  if (!pick) return;
  editor.kernel.SetComponentFlags(pick->component.id, SetBitsIf(visible, kComponentNameVisible));
  editor.dialogue.WarnMessage("Name " + pick->component.name +
                              (visible ? " visible" : " invisible"));
}

std::optional<NameHit> PickNameOrCancel(ComponentEditor& editor, Point cursor) {
  auto hit = editor.kernel.PickComponentName(editor.WindowAt(cursor));
  if (!hit) editor.dialogue.CancelCommand();
  return hit;
}

}  // namespace

void ShowName(ComponentEditor& editor, Point cursor) { SetNameVisible(editor, cursor, true); }

void HideName(ComponentEditor& editor, Point cursor) { SetNameVisible(editor, cursor, false); }

// The text is moved and turned in the kernel while the user looks on. `hit` keeps the label as it
// was at the start, and a refusal restores both offset and style from it.
void MoveName(ComponentEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto hit = PickNameOrCancel(editor, cursor);
  if (!hit) return;

  const ComponentId component = hit->component;
  const auto move_to = [&](Point at) {
    // The offset is held in the component's frame, so the board point is converted before it is
    // compared or stored. The comparison saves a write while the cursor rests.
    const Point offset = *kernel.ToComponentFrame(component, at);
    if (offset != kernel.GetNameLabel(component)->offset)
      kernel.MoveComponentName(component, offset);
  };
  const auto follow = [&](Point at) {
    move_to(at);
    kernel.DrawComponentName(component);
  };

  TextStyle style = hit->label.style;
  for (;;) {
    const Input input = editor.Await({.menu = kMoveNameMenu, .follow = follow, .on_grid = true});
    if (input.cancelled) break;
    if (input.ready) {
      // The poll with the click did not run `follow`, so the final point is applied here.
      move_to(input.at);
      return editor.Complete();
    }
    if (input.key == kF9) ++style.rotation;
    // For keys other than F9 this writes the same style back and changes nothing.
    kernel.SetNameStyle(component, style);
    kernel.DrawComponentName(component);
  }

  kernel.MoveComponentName(component, hit->label.offset);
  kernel.SetNameStyle(component, hit->label.style);
  editor.dialogue.CancelCommand();
}

void ChangeNameSize(ComponentEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto hit = PickNameOrCancel(editor, cursor);
  if (!hit) return;

  TextStyle style = hit->label.style;
  editor.dialogue.WarnMessage("ORGINAL SIZE :" + kernel.GetCaption(SizeItem(style.size)));
  kernel.SelectMenuItem({kNameSizeMenu, 0});
  const auto light = [&](Point) { kernel.DrawComponentName(hit->component); };

  Input input;
  // Only a menu item other than 0 is a choice. Function keys and ready events with item 0 lead to
  // another wait.
  while (!input.ready || input.item == 0) {
    input = editor.Await({.menu = kNameSizeMenu, .follow = light});
    // Nothing has been written yet, so there is nothing to restore.
    if (input.cancelled) return editor.dialogue.ClearMessage();
  }
  // The value of the chosen item is the new size; the rest of the style, such as its rotation,
  // stays.
  style.size = input.value;
  kernel.SetNameStyle(hit->component, style);
  editor.Complete();
}

}  // namespace etchwork::editing::components
