// The setup between its file and the menus, and the commands for clearances and snap steps.
#pragma once

#include "placement/interactive/placer.h"

namespace etchwork::placement {

// Both tell the user of a failure and go on; loading then takes the defaults.
void LoadSetup(Placer& placer);
void SaveSetup(Placer& placer);

void ShowSetup(Placer& placer);
void ShowSnapSteps(Placer& placer);

void AskClearance(Placer& placer, const Event& event);
void AskSnapStep(Placer& placer);
void ChooseSnapMode(Placer& placer, const Event& event);
void ChooseRotation(Placer& placer, const Event& event);

}  // namespace etchwork::placement
