// The settings of the clearance check. They stay with the board, on a page of their own.
#pragma once

#include <optional>

#include "check/check_parameters.h"
#include "kernel/kernel.h"
#include "kernel/plane.h"

namespace etchwork::check {

inline constexpr int kLeastClearance = 2;
inline constexpr int kGreatestClearance = 1000;

struct CheckWindow {
  Point corner;  // The lower left one.
  Point size;
  bool on = false;

  bool IsDefined() const { return size.x != 0 && size.y != 0; }
  Point Centre() const;

  // A window that is off admits everything, but for a segment without a length. Widths play no
  // part, and a segment counts with its whole box.
  bool PointInWindow(Point point) const;
  bool SegmentInWindow(const Segment& segment) const;
};

struct ClearanceTest {
  bool on = true;
  int clearance = 8;
};

struct CheckSettings {
  CheckWindow window;
  ClearanceTest pad_pad;
  ClearanceTest trace_pad;
  ClearanceTest trace_trace;

  Clearances ClearancesInForce() const;
};

// A board that has none gets the defaults. Nothing when there is no room for their page.
std::optional<CheckSettings> LoadCheckSettings(Kernel& kernel);
void SaveCheckSettings(Kernel& kernel, const CheckSettings& settings);

}  // namespace etchwork::check
