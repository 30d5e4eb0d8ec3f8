// What the commands of the clearance check work with.
#pragma once

#include "check/front_end/check_settings.h"
#include "modules/cursor_control.h"

namespace etchwork::check {

struct Checker {
  Frame& frame;
  Kernel& kernel;
  CursorControl& cursor;
  CheckSettings settings;
  int snap_grid = 1;
};

}  // namespace etchwork::check
