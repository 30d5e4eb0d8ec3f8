// The screens that show pads against their holes.
#pragma once

#include "postprocess/apertures/design.h"

namespace etchwork::postprocess {

void ShowHoleDiameters(Design& design);
void ShowViaPads(Design& design);

}  // namespace etchwork::postprocess
