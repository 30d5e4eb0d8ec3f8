/*
 * Gives the component commands their common ground: waiting in a menu, picking a component with
 * the mouse and telling the user which one was hit. Await runs the polling loop until a click, a
 * function key or a refusal ends it. AwaitPick repeats Await and hands the click to PickAt, which
 * turns it into a component and pin and shows the component line. The name helpers at the end read
 * symbols and devices from the kernel and strip their padding.
 */
#include "editing/components/component_editor.h"

#include "modules/component_changes.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::editing::components {
namespace {

bool TakeCharacter(Keyboard& keyboard) {
  const auto key = keyboard.ReadKey();
  return key && !key->IsExtended();
}

}  // namespace

// The `memory_used` lambda keeps `this` and reads `kernel` later, so the editor must stay at one
// address for as long as `module` lives.
ComponentEditor::ComponentEditor(Frame& program_frame)
    : frame(program_frame),
      kernel(frame.kernel),
      dialogue(frame.dialogue),
      module(frame, {.command_menu = kComponentsMenu,
                     .memory_used = [this] { return kernel.CountComponents().usage; },
                     .sounds_commands = true}),
      libraries(kernel, frame.files) {}

// The poll that ends the wait breaks out before `follow` runs, so a caller that tracks the cursor
// must apply the final point itself, as DragComponent and MoveName do. Events in another menu
// never end the wait, and a function key taken there is overwritten by the next poll.
Input ComponentEditor::Await(const Wait& wait) {
  kernel.OpenMenu(wait.menu);
  kernel.StartMenuInput();

  Input input;
  for (;;) {
    PollMode mode;
    // `input` still holds the previous poll here, so the grid is dropped from the poll after one
    // that reported the view menu.
    if (wait.on_grid && input.menu != kViewMenu) mode.grid = CurrentGrid(kernel);
    input = {module.cursor().Poll(mode), kernel.TakeFunctionKey()};

    if (input.menu == wait.menu) {
      // The keyboard is read last, and only for waits that ask for it, so other waits leave typed
      // characters alone.
      input.cancelled = input.key == kF10 || input.Is({wait.menu, kLeaveItem}) ||
                        (wait.characters_cancel && TakeCharacter(frame.keyboard));
      if (input.ready || input.cancelled || input.key != kNoFunctionKey) break;
    }
    if (wait.follow) wait.follow(input.at);
  }
  kernel.CloseMenu();
  return input;
}

// The Pick holds a copy of the component as it was at the click; later changes in the kernel do
// not show in it.
std::optional<Pick> ComponentEditor::PickAt(Point cursor) {
  const auto hit = kernel.PickComponent(WindowAt(cursor));
  if (!hit) {
    dialogue.CancelCommand();
    return std::nullopt;
  }
  ShowComponentLine(hit->pin);
  return Pick{*kernel.GetComponent(hit->pin.component), hit->pin, hit->at};
}

std::optional<Pick> ComponentEditor::AwaitPick(std::string_view prompt,
                                               const std::function<void()>& show) {
  kernel.ShowStatusText(prompt);
  const auto follow = [&](Point) {
    if (show) show();
  };
  for (;;) {
    // Function keys other than F10 end Await with neither `ready` nor `cancelled` set, so the loop
    // simply waits again.
    const Input input = Await({.menu = kSelectMenu, .follow = follow});
    if (input.cancelled) break;
    if (input.ready) return PickAt(input.at);
  }
  dialogue.CancelCommand();
  return std::nullopt;
}

// Reads the component afresh, so a call after a flag change shows the new state.
void ComponentEditor::ShowComponentLine(PinId pin) {
  const Component component = *kernel.GetComponent(pin.component);
  const bool locked = (component.flags & kComponentLocked) != 0;
  if (locked) frame.speaker.Tone(kRefusalTone);
  dialogue.WarnMessage(component.name + " " + DeviceNameOf(kernel, component).value_or(kNone) +
                       " " + SymbolNameOf(kernel, component) + " ENTRY" + NumberText(pin.number) +
                       (locked ? " LOCK" : " UNLOCK"));
}

std::string SymbolNameOf(Kernel& kernel, const Component& component) {
  return TrimmedRight(kernel.GetSymbol(component.symbol).value_or(Symbol{}).name);
}

// Nothing when the component has no known device; callers choose what to show then, kNone in the
// component line or the marked symbol in ReferenceOf.
std::optional<std::string> DeviceNameOf(Kernel& kernel, const Component& component) {
  const auto device = kernel.GetDevice(component.device);
  if (!device) return std::nullopt;
  return TrimmedRight(device->name);
}

std::string ReferenceOf(Kernel& kernel, const Component& component) {
  return DeviceNameOf(kernel, component)
      .value_or(kBareSymbolMark + SymbolNameOf(kernel, component));
}

std::string NameIn(const Answer& answer) {
  return answer.HasHead() ? Trimmed(answer.AnswerName()) : "";
}

}  // namespace etchwork::editing::components
