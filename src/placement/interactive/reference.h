// The three ways to choose the component or symbol that an automatic grid is made for.
#pragma once

#include "placement/interactive/placer.h"

namespace etchwork::placement {

void ListComponents(Placer& placer);
void ListSymbols(Placer& placer);
void PickReference(Placer& placer, Point cursor);

}  // namespace etchwork::placement
