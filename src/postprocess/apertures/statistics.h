// The board in figures: what it holds, and how its copper is spread over the layers.
#pragma once

#include "postprocess/apertures/design.h"

namespace etchwork::postprocess {

void ShowBoardStatistics(Design& design);

void ShowTraceSpread(Design& design);
void ShowConductorSpread(Design& design);
void ShowGroundplaneSpread(Design& design);

}  // namespace etchwork::postprocess
