// JALOTS, the symbol editor's shape program. A shape is a pad with the conductors that hang on it:
// it can be moved and repeated as one, kept in a file, and placed in other footprints.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunJalots(Machine& machine);

}  // namespace etchwork
