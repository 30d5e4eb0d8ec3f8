// BRELVAN, the hub of post-processing: it keeps the board's job, plots its artworks, and leads to
// the other programs of the family.
#pragma once

#include "kernel/machine.h"

namespace etchwork::postprocess {

void RunBrelvan(Machine& machine);

}  // namespace etchwork::postprocess
