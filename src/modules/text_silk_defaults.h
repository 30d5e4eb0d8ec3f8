// A board keeps its text sizes and outline widths in two slots, but drawing and plotting take them
// from the parameter store.
#pragma once

#include "kernel/kernel.h"

namespace etchwork {

// Puts the board's values in force. A board that lacks one of the slots gets it, with the defaults.
void RebuildTextSilkDefaults(Kernel& kernel);

}  // namespace etchwork
