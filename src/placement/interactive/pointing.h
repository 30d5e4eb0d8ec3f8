// Picking a component, and following the cursor while the user drags something.
#pragma once

#include <functional>
#include <optional>

#include "placement/console.h"

namespace etchwork::placement {

// How far from a pin or a grid line a click may be, in mils.
inline constexpr int kPickReach = 50;

std::optional<PinHit> PickComponentAt(Kernel& kernel, Point cursor);

Point LimitedToBoardArea(Point point);

// A dragging step. Making one opens its menu.
class Drag {
 public:
  using Tracking = std::function<void(Point cursor)>;

  // A `grid` of 0 leaves the cursor free.
  Drag(Console& console, int menu, int grid, Tracking tracking);

  // The next click, item or function key. The view menu and F3 are served on the way.
  MenuEvent Next();

  // Returns to the menu from which the step was begun.
  void Close();

 private:
  Console& console_;
  PollMode mode_;
  Tracking tracking_;
  bool in_view_menu_ = false;
};

// Lets the user set a point. Nothing when that is cancelled.
std::optional<Point> PointLoop(Console& console, int menu, int grid,
                               const Drag::Tracking& tracking);

// The same for the second corner of a rectangle, with a rubber box. Gives the rectangle.
std::optional<Box> DragRectangle(Console& console, Point first_corner, int grid);

}  // namespace etchwork::placement
