/*
 * Finds the component under the cursor and runs dragging steps. Drag opens a menu, passes the
 * cursor of the polls to the tracking function and hands its caller the events it doesn't serve
 * itself; the caller ends the step with Close. PointLoop builds on Drag to set one point, and
 * DragRectangle on PointLoop.
 */
#include "placement/interactive/pointing.h"

#include <utility>

#include "kernel/plane.h"
#include "placement/interactive/menus.h"

namespace etchwork::placement {

std::optional<PinHit> PickComponentAt(Kernel& kernel, Point cursor) {
  return kernel.PickComponent(PickWindow::Around(cursor, kPickReach));
}

Point LimitedToBoardArea(Point point) { return NearestPoint(kBoardArea, point); }

Drag::Drag(Console& console, int menu, int grid, Tracking tracking)
    : console_(console), tracking_(std::move(tracking)) {
  if (grid != 0) mode_.grid = grid;
  console_.kernel().OpenMenu(menu);
}

MenuEvent Drag::Next() {
  while (true) {
    const MenuEvent event =
        console_.WaitMenuEvent(mode_, [this](const MenuEvent& poll) { tracking_(poll.at); });
    in_view_menu_ = event.menu == kHelperViewMenu;

    if (event.key == kF3) {
      console_.RedrawView();
    } else if (event.ready && in_view_menu_) {
      // Ready events of the view menu stay in this loop, so their values can't be mistaken for
      // those of the step's own menu.
      console_.ViewMenu(event);
    } else {
      return event;
    }
  }
}

// A function key can end the step while the view menu is open over its own.
void Drag::Close() {
  if (in_view_menu_) console_.kernel().CloseMenu();
  console_.kernel().CloseMenu();
}

std::optional<Point> PointLoop(Console& console, int menu, int grid,
                               const Drag::Tracking& tracking) {
  constexpr int kCancelValue = 2;

  // Limited in the same way as the result, so that what is tracked and what is returned agree.
  Drag drag(console, menu, grid, [&](Point cursor) { tracking(LimitedToBoardArea(cursor)); });
  // F8 sets the point as a click does; F9 cancels like the menu's item.
  MenuEvent event = drag.Next();
  while (!event.ready && event.key != kF8 && event.key != kF9) event = drag.Next();
  drag.Close();
  console.ClearMessage();

  if (event.key == kF9 || (event.ready && event.value == kCancelValue)) return {};
  return LimitedToBoardArea(event.at);
}

std::optional<Box> DragRectangle(Console& console, Point first_corner, int grid) {
  const auto second_corner = PointLoop(console, kPointMenu, grid, [&](Point cursor) {
    // The second argument is a size and can be negative: corner (500, 500) and cursor (300, 700)
    // give (-200, 200).
    console.kernel().DrawBox(first_corner, cursor - first_corner);
  });
  if (!second_corner) return {};
  return Box::Spanning(first_corner, *second_corner);
}

}  // namespace etchwork::placement
