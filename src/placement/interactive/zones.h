// The commands for zones: rectangles in which the automatic placers put nothing.
#pragma once

#include "placement/interactive/placer.h"

namespace etchwork::placement {

void AddZone(Placer& placer, Point cursor);
void DeleteZone(Placer& placer, Point cursor);
void DeleteAllZones(Placer& placer);

}  // namespace etchwork::placement
