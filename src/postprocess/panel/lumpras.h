// LUMPRAS prepares a BATCH job: the artworks all at one place, each for a plot file of its own.
#pragma once

#include "kernel/machine.h"

namespace etchwork::postprocess {

void RunLumpras(Machine& machine);

}  // namespace etchwork::postprocess
