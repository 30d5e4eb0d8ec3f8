/*
 * Lets the user place, move, size and switch the rectangle that limits a check. The editing loops
 * poll the cursor, look at the function keys and draw the outline as an overlay until a key or a
 * click ends them. They work on copies, so the corner and size in the settings change only when an
 * edit is accepted. The commands end by saving the settings and closing the menu, whether the
 * window ends up on or off.
 */
#include "check/front_end/check_window.h"

#include <algorithm>
#include <optional>

namespace etchwork::check {
namespace {

constexpr int kWindowEditMenu = 6;

// Each is the item of that menu which shows it.
enum class Drag { kMove = 12, kSize = 10 };

constexpr int kSolidLine = 0;
constexpr int kWindowLine = 2;
constexpr Point kNewWindowSize{500, 500};
constexpr int kLeastSide = 200;

void DrawOutline(Kernel& kernel, const CheckWindow& window, Pen pen) {
  kernel.Redraw(pen);
  kernel.SetDrawMode(kWindowLine);
  kernel.BeginDraw();
  kernel.DrawBox(window.corner, window.size);
  // The mode outlasts this drawing, so the solid line is put back for whatever is drawn next.
  kernel.SetDrawMode(kSolidLine);
}

void MarkSwitch(Checker& checker) {
  const bool on = checker.settings.window.on;
  checker.kernel.SelectMenuItem({kWindowSwitchMenu, on ? kSwitchOnItem : kSwitchOffItem});
}

Event PollSnapped(Checker& checker) {
  Event event = checker.cursor.Poll({.grid = checker.snap_grid});
  // A cursor beyond the board yields the nearest point within its area.
  event.at = NearestPoint(kBoardArea, event.at);
  return event;
}

void BeginDrag(Kernel& kernel, Drag drag) {
  kernel.StartMenuInput();
  kernel.SelectMenuItem({kWindowEditMenu, static_cast<int>(drag)});
}

std::optional<Drag> DragOfKey(FunctionKey key) {
  if (key == kF5) return Drag::kMove;
  if (key == kF6) return Drag::kSize;
  return std::nullopt;
}

// The cursor holds the upper right corner.
void MoveWindow(CheckWindow& window, Point cursor) {
  // With a size of 500 by 500 and the cursor at (800, 700), the corner lands at (300, 200). Near
  // the lower left of the board it can become negative.
  const Point corner = cursor - window.size;
  window.corner = {SaturatedWord(corner.x), SaturatedWord(corner.y)};
}

void SizeWindow(CheckWindow& window, Point cursor) {
  const Point size = cursor - window.corner;
  // A cursor to the left of the corner or below it cannot turn the window over: with the corner at
  // (300, 200) and the cursor at (350, 900), the size is 200 by 700.
  window.size = {std::clamp(size.x, kLeastSide, kGreatestWord),
                 std::clamp(size.y, kLeastSide, kGreatestWord)};
}

// Nothing when the user cancels.
std::optional<CheckWindow> DragWindow(Checker& checker, CheckWindow window, Drag drag) {
  BeginDrag(checker.kernel, drag);
  for (;;) {
    const Event event = PollSnapped(checker);
    (drag == Drag::kMove ? MoveWindow : SizeWindow)(window, event.at);

    // The window already follows the cursor of this poll, so F9 or a click accepts the latest
    // position and not the one drawn before.
    const FunctionKey key = checker.kernel.TakeFunctionKey();
    if (key == kF10) return std::nullopt;
    if (key == kF9 || event.ready) return window;
    if (const auto other = DragOfKey(key)) {
      // Both drags tie the upper right corner to the cursor, so a change between them does not
      // make the window jump, unless the least side has held it back.
      drag = *other;
      BeginDrag(checker.kernel, drag);
    }
    DrawOutline(checker.kernel, window, Pen::kOverlay);
  }
}

CheckWindow ChangeWindow(Checker& checker, const CheckWindow& window) {
  checker.kernel.StartMenuInput();
  for (;;) {
    // The event is dropped: a click does nothing here until F5 or F6 has begun a drag.
    PollSnapped(checker);
    const FunctionKey key = checker.kernel.TakeFunctionKey();
    // Either key leaves the window as it was, and so does F10 during the drag. An existing window
    // is thus never lost by cancelling.
    if (key == kF9 || key == kF10) return window;
    if (const auto drag = DragOfKey(key))
      return DragWindow(checker, window, *drag).value_or(window);
    DrawOutline(checker.kernel, window, Pen::kOverlay);
  }
}

std::optional<CheckWindow> PlaceNewWindow(Checker& checker) {
  BeginDrag(checker.kernel, Drag::kMove);
  checker.frame.dialogue.ShowMessage("Place Window");
  for (;;) {
    const Event event = PollSnapped(checker);
    // Unlike in a move, the cursor holds the lower left corner here, so that the sizing which
    // follows can pull the opposite one.
    const CheckWindow window{.corner = event.at, .size = kNewWindowSize};

    const FunctionKey key = checker.kernel.TakeFunctionKey();
    if (key == kF10 || key == kF9 || event.ready) {
      checker.frame.dialogue.ClearMessage();
      // F10 during the sizing gives nothing as well, so a new window can be cancelled at both
      // stages.
      return key == kF10 ? std::nullopt : DragWindow(checker, window, Drag::kSize);
    }
    if (key != kNoFunctionKey) checker.frame.speaker.Beep();
    DrawOutline(checker.kernel, window, Pen::kOverlay);
  }
}

void SaveAndCloseMenu(Checker& checker) {
  SaveCheckSettings(checker.kernel, checker.settings);
  checker.kernel.CloseMenu();
}

}  // namespace

void DrawWindow(Checker& checker) {
  const CheckWindow& window = checker.settings.window;
  if (window.on) DrawOutline(checker.kernel, window, Pen::kDraw);
}

void ShowWindow(Checker& checker) {
  CheckWindow& window = checker.settings.window;
  // The switch follows the size and not the wish of the user, and the menu is marked afterwards,
  // so that it shows what really came of it.
  window.on = window.IsDefined();
  if (!window.on) checker.frame.dialogue.ShowMessage("Window Undefined");
  DrawWindow(checker);
  MarkSwitch(checker);
}

void HideWindow(Checker& checker) {
  CheckWindow& window = checker.settings.window;
  // The outline must be erased while the window still counts as on, since afterwards nothing tells
  // that it was drawn.
  if (window.on) DrawOutline(checker.kernel, window, Pen::kErase);
  window.on = false;
  MarkSwitch(checker);
}

void SwitchWindowOn(Checker& checker) {
  ShowWindow(checker);
  SaveAndCloseMenu(checker);
}

void SwitchWindowOff(Checker& checker) {
  HideWindow(checker);
  SaveAndCloseMenu(checker);
}

void EditCheckWindow(Checker& checker) {
  checker.kernel.SelectMenuItem({kWindowEditMenu, 0});
  checker.kernel.OpenMenu(kWindowEditMenu);
  // The old outline has to go before the edit replaces the corner and size that are needed to
  // erase it.
  HideWindow(checker);

  CheckWindow& window = checker.settings.window;
  const auto edited = window.IsDefined() ? ChangeWindow(checker, window) : PlaceNewWindow(checker);
  // Only the placing of a new window can end here, as ChangeWindow gives back a window in every
  // case.
  if (!edited) return SwitchWindowOff(checker);
  // The edited copy is still off; SwitchWindowOn turns it on and saves it.
  window = *edited;
  SwitchWindowOn(checker);
}

}  // namespace etchwork::check
