// The menus in which all lines of the current grid are made at once: from a pitch, or from the
// sizes of the board and of a reference component.
#pragma once

#include "placement/interactive/placer.h"

namespace etchwork::placement {

void ShowAutoGrid(Placer& placer);
void ShowReference(Placer& placer);

void ToggleDirection(Placer& placer);
void ToggleOriginSetting(Placer& placer, Axis axis);
void ToggleArrangementSetting(Placer& placer, Axis axis);
void ToggleCountOrClearance(Placer& placer, Axis axis);

void AskArrangement(Placer& placer, Axis axis);
void AskOrigin(Placer& placer, Axis axis);
void AskPitch(Placer& placer, Axis axis);

// Takes the origin from the cursor, in the directions that are true.
void PickOrigin(Placer& placer, Point cursor, PerAxis<bool> picked);

void GridFromSymbol(Placer& placer);

}  // namespace etchwork::placement
