// The commands that move a component by hand: freely, or from node to node of its grid.
#pragma once

#include "placement/interactive/placer.h"

namespace etchwork::placement {

void MoveRotateComponent(Placer& placer, Point cursor);

// Puts the snap move's choices and labels as they are at the start.
void ResetSnapMoveMenus(Kernel& kernel);

void SnapMoveComponent(Placer& placer, Point cursor);
void ShowGridOfComponent(Placer& placer, Point cursor);

}  // namespace etchwork::placement
