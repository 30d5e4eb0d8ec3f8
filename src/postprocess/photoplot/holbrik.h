// HOLBRIK, the way into post-processing: it makes ready what BRELVAN takes for granted.
#pragma once

#include "kernel/machine.h"

namespace etchwork::postprocess {

void RunHolbrik(Machine& machine);

}  // namespace etchwork::postprocess
