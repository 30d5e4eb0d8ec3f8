// The commands that choose a placement grid and change its lines one by one.
#pragma once

#include "placement/interactive/placer.h"

namespace etchwork::placement {

// While a grid's menu is open, its lines are shown in place of the zones.
void ChooseGrid(Placer& placer, int grid);
void LeaveGrid(Placer& placer);

void AddLine(Placer& placer, Axis axis);
void DeleteLine(Placer& placer, Point cursor);
void MoveLine(Placer& placer, Point cursor);

}  // namespace etchwork::placement
