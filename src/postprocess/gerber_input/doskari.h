// DOSKARI: reads Gerber files into artwork files, shows them, and makes drill data of them.
#pragma once

#include "kernel/machine.h"

namespace etchwork::postprocess {

void RunDoskari(Machine& machine);

}  // namespace etchwork::postprocess
