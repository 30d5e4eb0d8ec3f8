// The fix menu. A fixed component is one that the automatic placers leave where it is.
#pragma once

#include "placement/interactive/placer.h"

namespace etchwork::placement {

// Serves that menu until the user leaves it.
void FixSubmenu(Placer& placer);

}  // namespace etchwork::placement
