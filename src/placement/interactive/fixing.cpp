/*
 * Runs a menu that sets or clears the lock flag of components chosen by cursor, window or name
 * prefix. FixSubmenu takes events in a loop, Dispatch finds the command in kCommands, and the
 * commands that fix or unfix end in SetFixed. While show_fixed_only is true, the shown flag has to
 * follow the lock flag: SetFixed sees to that for one component, ShowComponents for the whole
 * board.
 */
#include "placement/interactive/fixing.h"

#include "modules/command_table.h"
#include "placement/interactive/cursor_grid.h"
#include "placement/interactive/menus.h"
#include "placement/interactive/pointing.h"

namespace etchwork::placement {
namespace {

constexpr MenuItem kLeave{kFixMenu, 1};
constexpr MenuItem kDisplayLabel{kFixMenu, 14};

// What is to be fixed cannot be pointed at while it is hidden.
constexpr std::string_view kNeedsAllShown = "Toggle display to ALL mode";

bool IsFixed(int flags) { return (flags & kComponentLocked) != 0; }

// In the fixed-only display both flags change together, so a component that is unfixed is hidden
// and one that is fixed is shown. With all shown, the shown flag is left alone.
void SetFixed(Placer& placer, ComponentId component, bool fixed) {
  const int shown_too = placer.show_fixed_only ? kComponentShown : 0;
  placer.kernel.SetComponentFlags(component, SetBitsIf(fixed, kComponentLocked | shown_too));
}

// Changes what is visible, not what is fixed. The view is redrawn once, after the flags of all
// components are set.
void ShowComponents(Placer& placer, bool fixed_only) {
  for (const Component& component : placer.display.BoardComponents()) {
    const bool shown = !fixed_only || IsFixed(component.flags);
    placer.kernel.SetComponentFlags(component.id, SetBitsIf(shown, kComponentShown));
  }
  placer.console.RedrawView();
}

void ShowDisplayMode(Placer& placer) {
  placer.kernel.SetCaption(kDisplayLabel, placer.show_fixed_only ? "  FIXED" : "    ALL");
}

void ToggleDisplay(Placer& placer) {
  placer.show_fixed_only = !placer.show_fixed_only;
  ShowDisplayMode(placer);
  ShowComponents(placer, placer.show_fixed_only);
}

void SetFixedByName(Placer& placer, std::string_view prefix, bool fixed) {
  for (const Component& component : placer.display.BoardComponents()) {
    // An empty prefix matches every name, which is what UnfixAll relies on.
    if (component.name.starts_with(prefix)) SetFixed(placer, component.id, fixed);
  }
}

void SetFixedInWindow(Placer& placer, Point cursor, bool fixed) {
  const int grid = CursorGridStep(placer.kernel, GridSet::kSchematic);
  placer.console.ShowMessage("Define second coner of rectangle");
  const auto window =
      DragRectangle(placer.console, placer.kernel.SnapPoint({}, cursor, grid), grid);
  if (!window) return;

  for (const Component& component : placer.display.BoardComponents()) {
    const std::optional<Box> pads = placer.kernel.GetComponentBox1(component.id);
    // True when the window already contains the pads. Pads from 90 to 120 would stretch a window
    // of 0 to 100 up to 120, so that component is left out. One without a box is passed over.
    if (pads && window->Joined(*pads) == *window) SetFixed(placer, component.id, fixed);
  }
}

void FixPicked(Placer& placer, Point cursor) {
  if (placer.show_fixed_only) return placer.console.Tell(kNeedsAllShown);

  const auto hit = PickComponentAt(placer.kernel, cursor);
  if (!hit) return;
  if (IsFixed(hit->component_flags)) return placer.console.Tell("Component is already fixed");

  SetFixed(placer, hit->pin.component, true);
  placer.console.Tell("Component is fixed");
}

void UnfixPicked(Placer& placer, Point cursor) {
  const auto hit = PickComponentAt(placer.kernel, cursor);
  if (!hit) return;

  // An unfixed component is hidden in the fixed-only display, so hitting one there gives no
  // message.
  if (IsFixed(hit->component_flags)) {
    SetFixed(placer, hit->pin.component, false);
    placer.console.Tell("Component is unfixed");
  } else if (!placer.show_fixed_only) {
    placer.console.Tell("Component is already unfixed");
  }
}

void FixWindow(Placer& placer, Point cursor) {
  if (placer.show_fixed_only) return placer.console.Tell(kNeedsAllShown);
  SetFixedInWindow(placer, cursor, true);
}

void UnfixWindow(Placer& placer, Point cursor) { SetFixedInWindow(placer, cursor, false); }

void FixPrefix(Placer& placer) {
  const std::string prefix = placer.console.PromptLine("Prefix to fix : ");
  // An empty answer must not go on: as a prefix it would match, and so fix, every component on the
  // board.
  if (!prefix.empty()) SetFixedByName(placer, prefix, true);
}

void UnfixPrefix(Placer& placer) {
  const std::string prefix = placer.console.PromptLine("Prefix to unfix : ");
  if (!prefix.empty()) SetFixedByName(placer, prefix, false);
}

void UnfixAll(Placer& placer) { SetFixedByName(placer, "", false); }
void ChangeView(Placer& placer, const Event& event) { placer.console.ViewMenu(event); }

// The item that leaves the menu is not listed, because the loop in FixSubmenu tests for it before
// dispatching.
constexpr Command<Placer> kCommands[] = {
    {{kFixMenu, 15}, ToggleDisplay},

    {{kFixMenu, 11}, FixPicked},
    {{kFixMenu, 10}, FixWindow},
    {{kFixMenu, 9}, FixPrefix},

    {{kFixMenu, 6}, UnfixPicked},
    {{kFixMenu, 5}, UnfixWindow},
    {{kFixMenu, 4}, UnfixPrefix},
    {{kFixMenu, 3}, UnfixAll},

    {{kHelperViewMenu, kAnyItem}, ChangeView},
};

}  // namespace

void FixSubmenu(Placer& placer) {
  Console& console = placer.console;
  // The display mode outlasts the menu, so on entry the unfixed components are hidden again. On
  // the way out all are shown, while the mode itself is kept for the next visit.
  if (placer.show_fixed_only) ShowComponents(placer, true);
  ShowDisplayMode(placer);
  placer.kernel.OpenMenu(kFixMenu);

  for (Event event = console.WaitMenuEvent(); !event.Is(kLeave); event = console.WaitMenuEvent()) {
    // Cleared before the command runs, so that a message from the command can stay until the next
    // event.
    console.ClearMessage();
    Dispatch(kCommands, placer, event);
  }

  placer.kernel.OpenMenu(kMainMenu);
  if (placer.show_fixed_only) ShowComponents(placer, false);
  console.ClearMessage();
}

}  // namespace etchwork::placement
