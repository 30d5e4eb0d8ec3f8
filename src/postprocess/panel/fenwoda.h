// FENWODA lays out a PANEL job: the artworks side by side on one sheet, for one plot file.
#pragma once

#include "kernel/machine.h"

namespace etchwork::postprocess {

void RunFenwoda(Machine& machine);

}  // namespace etchwork::postprocess
