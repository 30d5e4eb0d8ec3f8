// The menus in which prefixes are entered: one for each grid and each orientation group.
#pragma once

#include "placement/interactive/placer.h"

namespace etchwork::placement {

void ShowPrefixes(Placer& placer);

// A prefix can stand only once among the grids, and once among the orientation groups.
void EnterPrefix(Placer& placer, const Event& event);

}  // namespace etchwork::placement
