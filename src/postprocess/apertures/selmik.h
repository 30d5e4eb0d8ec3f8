// SELMIK: checks the board against the aperture table, edits that table, and shows statistics.
#pragma once

#include "kernel/machine.h"

namespace etchwork::postprocess {

void RunSelmik(Machine& machine);

}  // namespace etchwork::postprocess
