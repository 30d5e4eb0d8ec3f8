// The read-out of the cursor's distance from a reference point: F1 sets it, F2 turns it off and on.
#pragma once

#include "modules/frame.h"

namespace etchwork {

enum class DeltaUnits { kBoth, kInches };

class CursorDelta {
 public:
  explicit CursorDelta(Frame& frame, DeltaUnits units = DeltaUnits::kBoth)
      : frame_(frame), units_(units) {}

  // To be called after every poll. Uses up F1 and F2.
  void ShowCursorDelta(Point cursor);

 private:
  void ShowDistance(Point delta);

  Frame& frame_;
  DeltaUnits units_;
  bool on_ = false;
  Point reference_;
  std::optional<Point> shown_;
};

}  // namespace etchwork
