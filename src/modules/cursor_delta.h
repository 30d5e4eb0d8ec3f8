// The read-out of the cursor's distance from a reference point: F1 sets it, F2 turns it off and on.
#pragma once

#include "modules/frame.h"

namespace etchwork {

class CursorDelta {
 public:
  explicit CursorDelta(Frame& frame) : frame_(frame) {}

  // To be called after every poll. Uses up F1 and F2.
  void ShowCursorDelta(Point cursor);

 private:
  void ShowDistance(Point delta);

  Frame& frame_;
  bool on_ = false;
  Point reference_;
  std::optional<Point> shown_;
};

}  // namespace etchwork
