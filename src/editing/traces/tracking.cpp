/*
 * Runs the wait that commands share. TrackCursor opens the command's menu and polls; ModeOf
 * decides before each poll how the cursor is held, and InputOf decides after it whether the event
 * ends the wait. If not, the obstacle and the follower are drawn and polling goes on. Confirm is
 * such a wait with its answer reduced to yes or no.
 */
#include "editing/traces/tracking.h"

#include <utility>
#include "modules/layout_module.h"

namespace etchwork::editing::traces {
namespace {

constexpr MenuItem kConfirmItem{kConfirmMenu, 18};
constexpr Point kMarkerReach{5, 5};  // Pixels.

bool IsSettingsMenu(int menu) {
  return menu == kEditorLayerMenu || menu == kEditorWidthMenu || menu == kSquareMenu ||
         menu == kPinsOnlyMenu || menu == kRoundingMenu;
}

// Pins need not lie on the grid, and neither does the centre of a new view.
PollMode ModeOf(TraceEditor& editor, const Tracking& tracking, int current_menu) {
  // Without the grid there is no square corner either, even if the command gave an anchor.
  if (!tracking.on_grid || editor.settings.PinsOnly() || current_menu == kViewMenu) return {};

  PollMode mode{.grid = CurrentGrid(editor.kernel)};
  if (tracking.anchor && editor.settings.SquareCorners()) mode.square = tracking.anchor();
  return mode;
}

std::optional<Input> InputOf(TraceEditor& editor, const Tracking& tracking, const Event& event) {
  using enum Input::Kind;
  // Taken even when another menu is up, so that a key pressed there does not act on the command
  // later.
  const FunctionKey function_key = editor.kernel.TakeFunctionKey();
  if (event.menu != tracking.menu) return std::nullopt;

  // Tested before the click, so that choosing the leave item does not count as placing a point.
  if (function_key == kF10 || event.Is({tracking.menu, kLeaveItem}))
    return Input{kCancel, event.at};
  if (event.ready) return Input{kClick, event.at};
  if (function_key == kF9 && tracking.takes_f9) return Input{kOnward, event.at};
  if (!tracking.takes_keys) return std::nullopt;

  // F9 gets here when the command did not ask for it, and counts as a plain key without a
  // character.
  if (function_key != kNoFunctionKey) return Input{kKey, event.at};
  const auto key = editor.frame.keyboard.ReadKey();
  if (key && !key->IsExtended()) return Input{kKey, event.at, key->character};
  return std::nullopt;
}

}  // namespace

Input TrackCursor(TraceEditor& editor, const Tracking& tracking) {
  Kernel& kernel = editor.kernel;
  // Taking it out of the editor limits the light to this one wait.
  const NetId obstacle = std::exchange(editor.obstacle, {});
  kernel.OpenMenu(tracking.menu);
  kernel.StartMenuInput();

  // Kept across the passes, because ModeOf needs the menu of the previous event.
  Event event;
  for (;;) {
    event = editor.module.cursor().Poll(ModeOf(editor, tracking, event.menu));
    // A choice in a settings menu closes that menu only. Its number differs from the command's, so
    // InputOf lets the wait go on.
    if (event.ready && IsSettingsMenu(event.menu)) kernel.CloseMenu();
    if (const auto input = InputOf(editor, tracking, event)) {
      kernel.CloseMenu();
      return *input;
    }

    LightNet(kernel, obstacle);
    if (tracking.follow) tracking.follow(event.at);
  }
}

bool Confirm(TraceEditor& editor, std::string_view question, const Follower& show) {
  editor.kernel.ShowStatusText(question);
  editor.kernel.SetMenuItemText(kConfirmItem, question);
  const Input answer =
      TrackCursor(editor, {.menu = kConfirmMenu, .follow = show, .takes_keys = true});
  editor.kernel.ShowStatusText("");
  return !answer.IsCancel();
}

void DrawMarker(Kernel& kernel, Point at) { kernel.DrawMarkerBox(at, kMarkerReach); }

void DrawRubberLine(Kernel& kernel, std::span<const Point> path) {
  // A path of three points gives two lines; one with fewer than two gives none.
  for (std::size_t end = 1; end < path.size(); ++end) kernel.DrawLine(path[end - 1], path[end]);
}

}  // namespace etchwork::editing::traces
