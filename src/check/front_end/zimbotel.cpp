/*
 * Runs the interactive side of the clearance check. Serve enters graphics, loads the settings,
 * fills the menus, takes up a layer check that may be under way, and then dispatches commands
 * without end. The Checker built there carries the frame, cursor and settings to each command. The
 * program is left by way of the editor or by a restart for a layer, not by returning from the
 * loop.
 */
#include "check/front_end/zimbotel.h"

#include <string>

#include "check/front_end/check_window.h"
#include "check/front_end/layer_run.h"
#include "check/front_end/test_menus.h"
#include "modules/command_table.h"
#include "modules/command_wait.h"

namespace etchwork::check {
namespace {

constexpr int kMainMenu = 35;

constexpr ProgramOptions kProgram = {
    .name = "ZIMBOTEL",
    .traps = {.keys = kAllFunctionKeys},
    .reports_place_first = true,
};

constexpr CursorOptions kCursor = {
    .zoom_keys = false,
    .grid_menu = false,
    .delta_units = DeltaUnits::kInches,
};

constexpr CommandWait kWait = {.drops_key = true, .tone = kWarningTone, .sounds_last = true};

void ReturnToEditor(Checker& checker);
void ToggleLayer(Checker& checker, const Event& event);

// Item 9 of a test menu fits both its own row and the kAnyItem row, so keep the EnterClearance
// rows ahead of the SwitchTest rows.
constexpr Command<Checker> kCommands[] = {
    {{kMainMenu, 1}, ReturnToEditor},
    {{kMainMenu, 2}, RunLayerCheck},
    {{kMainMenu, 6}, EditCheckWindow},
    {{kPadPadMenu, kClearanceItem}, EnterClearance},
    {{kTraceTraceMenu, kClearanceItem}, EnterClearance},
    {{kTracePadMenu, kClearanceItem}, EnterClearance},
    {{kPadPadMenu, kAnyItem}, SwitchTest},
    {{kTraceTraceMenu, kAnyItem}, SwitchTest},
    {{kTracePadMenu, kAnyItem}, SwitchTest},
    {{kWindowSwitchMenu, kSwitchOnItem}, SwitchWindowOn},
    {{kWindowSwitchMenu, kSwitchOffItem}, SwitchWindowOff},
    {{kLayerSelectionMenu, kAnyItem}, ToggleLayer},
};

// The window is hidden first, since LeaveForEditor does not return.
void ReturnToEditor(Checker& checker) {
  HideWindow(checker);
  LeaveForEditor(checker.frame);
}

// The tick in the menu is itself the record of whether a layer is to be checked; no copy is kept
// here.
void ToggleLayer(Checker& checker, const Event& event) {
  const bool ticked = checker.kernel.GetMenuCell(event.Picked()).checked;
  checker.kernel.CheckMenuItem(event.Picked(), !ticked);
}

// Without settings there is nothing to serve. The files of a layer check that may be under way are
// removed before leaving, and as LeaveForEditor does not return, this path needs no value.
CheckSettings RequireSettings(Frame& frame) {
  if (const auto settings = LoadCheckSettings(frame.kernel)) return *settings;
  frame.dialogue.BeepMessage("No Memory Available");
  RemoveCheckTempFiles(frame);
  LeaveForEditor(frame);
}

void ShowMenus(Checker& checker) {
  checker.cursor.InitViewMenus();
  ShowTestMenus(checker);
  (checker.settings.window.on ? ShowWindow : HideWindow)(checker);

  checker.kernel.SelectMenuItem({kMainMenu, 0});
  checker.kernel.JumpToMenu(kMainMenu);
  checker.kernel.RepaintMenu();
}

void RedrawIfPending(Checker& checker) {
  if (checker.kernel.GetParameter(kParamRedrawPending) == 0) return;
  const CheckWindow& window = checker.settings.window;
  ViewControl& view = checker.cursor.view();
  // The view goes to the middle of the check window, or to the origin when the window is off; the
  // zoom stays as it was.
  view.SetView(window.on ? window.Centre() : Point{}, view.zoom());
  view.Redraw();
  DrawWindow(checker);
}

Event WaitForCommand(Checker& checker) {
  return AwaitCommand(checker.frame, kWait, [&checker] {
    Event event = checker.kernel.PollEvent();
    // A view key changes the picture, so the window outline is drawn again on top of it.
    if (checker.cursor.ViewKeyDispatch(event)) DrawWindow(checker);
    return event;
  });
}

[[noreturn]] void Serve(Frame& frame) {
  frame.EnterGraphics();
  frame.kernel.DrawToScreen();
  frame.dialogue.ClearMessage();

  CursorControl cursor(frame, kCursor);
  Checker checker{frame, frame.kernel, cursor, RequireSettings(frame), CurrentGrid(frame.kernel)};
  ShowMenus(checker);

  // This call may begin the next ticked layer and so start the program again instead of returning.
  // When it does return, the pending redraw comes before the outcome is shown.
  const std::string outcome = ResumeLayerCheck(checker);
  RedrawIfPending(checker);
  frame.dialogue.ShowMessage(outcome);
  for (;;) Dispatch(kCommands, checker, WaitForCommand(checker));
}

}  // namespace
}  // namespace etchwork::check

namespace etchwork {

void RunZimbotel(Machine& machine) {
  Frame frame(machine, check::kProgram);
  check::Serve(frame);
}

}  // namespace etchwork
