// Judges a routed board by the exact geometry of its copper. It reads the board through the kernel
// and shares nothing with the routers, their grids or their bookkeeping.
#pragma once

#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork {

struct Verdict {
  // A line for each track or via that touches foreign copper or a foreign hole, reaches over the
  // outline, or runs at an odd angle, and for each via on a pad.
  std::vector<std::string> faults;

  // Over all nets: the islands of copper that hold their pins, less one for each net.
  int open_connections = 0;

  // In mils, between a track or via and foreign copper. Gaps above 100 are not looked at.
  double least_gap = 100;
};

Verdict JudgeBoard(Kernel& kernel);

}  // namespace etchwork
