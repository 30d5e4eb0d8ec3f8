/*
 * Runs the interactive placer as an endless loop that waits for a menu event, clears the last
 * message and serves the event. Menus that come in rows, one for each grid or orientation group,
 * are sorted out first by their number; the rest goes to a command table. The commands share one
 * Placer, whose setup is loaded at the start and saved on the way to the editor. Without a board
 * or a layout the placer goes straight back to the editor.
 */
#include "placement/interactive/murdane1.h"

#include "modules/command_table.h"
#include "placement/interactive/auto_grid_dialog.h"
#include "placement/interactive/cursor_grid.h"
#include "placement/interactive/fixing.h"
#include "placement/interactive/grid_lines.h"
#include "placement/interactive/hand_over.h"
#include "placement/interactive/menus.h"
#include "placement/interactive/moving.h"
#include "placement/interactive/prefix_entry.h"
#include "placement/interactive/reference.h"
#include "placement/interactive/settings.h"
#include "placement/interactive/zones.h"
#include "placement/placer_files.h"
#include "platform/text.h"

namespace etchwork::placement {
namespace {

constexpr std::string_view kEditor = "LAYOUT.exe";
constexpr int kNoMenuSet = 1;  // An exit code.

// A command with its argument: a direction, or a grid.
template <auto Run, auto Argument>
void With(Placer& placer) {
  Run(placer, Argument);
}

template <int Menu>
void OpenMenu(Placer& placer) {
  placer.kernel.OpenMenu(Menu);
}

template <bool InX, bool InY>
void PickOriginIn(Placer& placer, Point cursor) {
  PickOrigin(placer, cursor, {InX, InY});
}

void OpenGridMenu(Placer& placer) { placer.kernel.OpenMenu(kFirstGridMenu + placer.current_grid); }
void ChangeView(Placer& placer, const Event& event) { placer.console.ViewMenu(event); }

void ExitToEditor(Placer& placer) {
  // Saving and removing the display symbol must come first, as ChainTo doesn't return.
  SaveSetup(placer);
  placer.display.Remove();
  placer.console.ChainTo(kEditor);
}

// The single items of a menu stand before its kAnyItem row: item 6 of kSnapStepMenu is meant for
// AskSnapStep, not for ChooseSnapMode. Keep that order, which a search that stops at the first
// match needs.
constexpr Command<Placer> kCommands[] = {
    {{kMainMenu, 15}, StartAutoPlacer},
    {{kMainMenu, 10}, MoveRotateComponent},
    {{kMainMenu, 8}, FixSubmenu},
    {{kMainMenu, 5}, AddZone},
    {{kMainMenu, 4}, DeleteZone},
    {{kMainMenu, 3}, DeleteAllZones},
    {{kMainMenu, 1}, ExitToEditor},

    {{kClearanceMenu, kAnyItem}, AskClearance},
    {{kSnapStepMenu, 6}, AskSnapStep},
    {{kSnapStepMenu, kAnyItem}, ChooseSnapMode},
    {{kSnapMoveMenu, 4}, ShowGridOfComponent},
    {{kSnapMoveMenu, 3}, SnapMoveComponent},

    {{kGridChoiceMenu, 16}, With<ChooseGrid, 0>},
    {{kGridChoiceMenu, 15}, With<ChooseGrid, 1>},
    {{kGridChoiceMenu, 14}, With<ChooseGrid, 2>},
    {{kGridChoiceMenu, 13}, With<ChooseGrid, 3>},
    {{kGridChoiceMenu, 1}, OpenMenu<kMainMenu>},

    {{kAutoGridMenu, 3}, GridFromSymbol},
    {{kAutoGridMenu, 1}, OpenGridMenu},
    {{kPitchMenu, 6}, With<AskPitch, kX>},
    {{kPitchMenu, 4}, With<AskPitch, kY>},

    {{kReferenceMenu, 14}, PickReference},
    {{kReferenceMenu, 11}, ListComponents},
    {{kReferenceMenu, 7}, ListSymbols},
    {{kReferenceMenu, 4}, ToggleDirection},
    {{kReferenceMenu, 1}, OpenMenu<kAutoGridMenu>},

    {{kOriginMenu, 15}, With<ToggleOriginSetting, kX>},
    {{kOriginMenu, 13}, With<ToggleOriginSetting, kY>},
    {{kOriginMenu, 10}, PickOriginIn<true, true>},
    {{kOriginMenu, 9}, PickOriginIn<true, false>},
    {{kOriginMenu, 8}, PickOriginIn<false, true>},
    {{kOriginMenu, 6}, With<AskOrigin, kX>},
    {{kOriginMenu, 4}, With<AskOrigin, kY>},

    {{kArrangementMenu, 14}, With<ToggleCountOrClearance, kX>},
    {{kArrangementMenu, 13}, With<AskArrangement, kX>},
    {{kArrangementMenu, 11}, With<ToggleArrangementSetting, kX>},
    {{kArrangementMenu, 7}, With<ToggleCountOrClearance, kY>},
    {{kArrangementMenu, 6}, With<AskArrangement, kY>},
    {{kArrangementMenu, 4}, With<ToggleArrangementSetting, kY>},

    {{kCursorGridMenu, 11}, AskCursorGrid},
    {{kCursorGridMenu, 7}, AskRaster},
    {{kCursorGridMenu, kAnyItem}, ChooseCursorGrid},
    {{kHelperViewMenu, kAnyItem}, ChangeView},
};

// Those of the first grid's menu. The other grids have the same.
constexpr Command<Placer> kGridCommands[] = {
    {{kFirstGridMenu, 6}, With<AddLine, kX>}, {{kFirstGridMenu, 5}, With<AddLine, kY>},
    {{kFirstGridMenu, 4}, MoveLine},          {{kFirstGridMenu, 3}, DeleteLine},
    {{kFirstGridMenu, 1}, LeaveGrid},
};

void Serve(Placer& placer, Event event) {
  // With four grids the grid menus are 11 to 14, and 15 is already the first prefix menu, so a
  // fifth grid would need new menu numbers. An event that isn't ready or has item 0 belongs to no
  // row and goes on to kCommands.
  const auto is_among = [&event](int first_menu, int count) {
    return event.ready && event.item != 0 && event.menu >= first_menu &&
           event.menu < first_menu + count;
  };

  if (is_among(kFirstGridMenu, kGridCount)) {
    // One table serves the menus of all grids. From here on the menu no longer tells which grid is
    // meant, so a command has to take it from placer.current_grid. The event is a copy, and the
    // caller's stays as it was.
    event.menu = kFirstGridMenu;
    Dispatch(kGridCommands, placer, event);
  } else if (is_among(kFirstRotationMenu, kGridCount)) {
    ChooseRotation(placer, event);
  } else if (is_among(kFirstGridPrefixMenu, kGridCount) ||
             is_among(kFirstOrientationMenu, kOrientationGroupCount)) {
    EnterPrefix(placer, event);
  } else {
    Dispatch(kCommands, placer, event);
  }
}

void OpenScreen(Console& console) {
  console.EnterGraphics();
  console.MarkZoomStep();
  ResetSnapMoveMenus(console.kernel());
  ShowCursorGrids(console.kernel());
  console.kernel().OpenMenu(kMainMenu);
  console.RedrawView();
  console.ClearMessage();
}

// The attribute lets BuildSetupPath use the layout right after its test. It holds because ChainTo
// doesn't return.
[[noreturn]] void RefuseToStart(Console& console, std::string_view reason) {
  console.Complain(reason);
  console.ChainTo(kEditor);
}

// Leaves for the editor when there is no layout.
std::optional<std::string> BuildSetupPath(Console& console) {
  Kernel& kernel = console.kernel();
  const std::optional<Page> layout = kernel.GetPageName(kBoardPage);
  if (!layout) RefuseToStart(console, "Board undefined ... (HIT)");
  if (kernel.GetParameter(kParamLayoutUndefined) != 0) {
    RefuseToStart(console, "Layout undefined ... (HIT)");
  }

  // A name unfit for a file isn't fatal. The placer runs without a path; LoadSetup then reads no
  // file, and SaveSetup reports that it can't save.
  if (!IsPlainName(layout->name)) return {};
  const std::string directory = kernel.GetSystemString(SystemString::kDataDirectory);
  // Cut before the extension is added, or blanks after the name would come between the two.
  return CutAtBlank(directory + layout->name) + std::string(kSetupExtension);
}

}  // namespace

void RunMurdane1(Machine& machine) {
  Placer placer(machine);
  Console& console = placer.console;
  // Tested before OpenScreen, which enters graphics and works on the menus.
  if (!console.LoadMenuFiles("MURDANE1")) End(kNoMenuSet);
  OpenScreen(console);

  // The order matters: LoadSetup needs the path, and the calls after it show what was loaded.
  placer.setup_path = BuildSetupPath(console);
  LoadSetup(placer);
  ShowSetup(placer);
  ShowSnapSteps(placer);
  placer.display.RedrawZoneSymbol(placer.setup.zones);

  while (true) {
    const Event event = console.WaitMenuEvent();
    // Cleared before the command runs, so that a message from the command stays until the next
    // event.
    console.ClearMessage();
    Serve(placer, event);
  }
}

}  // namespace etchwork::placement
