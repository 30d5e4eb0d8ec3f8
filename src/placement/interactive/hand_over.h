// Prepares the board and the setup for the automatic placer, and starts it.
#pragma once

#include "placement/interactive/placer.h"

namespace etchwork::placement {

// After a failure it is the interactive placer that starts again.
[[noreturn]] void StartAutoPlacer(Placer& placer);

}  // namespace etchwork::placement
