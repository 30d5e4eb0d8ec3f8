// YARDELO: the board's tables of trace widths, text sizes, default pads and outline widths.
#pragma once

#include "kernel/machine.h"

namespace etchwork::postprocess {

void RunYardelo(Machine& machine);

}  // namespace etchwork::postprocess
