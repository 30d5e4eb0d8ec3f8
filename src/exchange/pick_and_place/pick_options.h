// The user's choices for the pick-and-place file, which "TOLVIK.PRM" keeps between runs.
#pragma once

#include <array>

#include "modules/frame.h"

namespace etchwork::exchange {

inline constexpr int kPickColumnCount = 8;

// Which of the optional columns are written, in the order in which the file has them.
using PickColumns = std::array<bool, kPickColumnCount>;

struct PickOptions {
  bool in_mm = false;
  bool relative = true;
  PickColumns columns = {true, true, false, false, true, false, false, true};
};

// A file that cannot be read is replaced by one with the defaults.
PickOptions ReadPickOptions(Frame& frame);
void WritePickOptions(Frame& frame, const PickOptions& options);

}  // namespace etchwork::exchange
