// The captions that depend on the board. RAVOTS writes them for the symbol editors too, which run
// on its menu set.
#pragma once

#include "kernel/kernel.h"

namespace etchwork::library::hub {

void SetMenuTexts(Kernel& kernel);

}  // namespace etchwork::library::hub
