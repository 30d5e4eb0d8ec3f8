// EFRONDAL lists the components and their places for an assembly machine.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunEfrondal(Machine& machine);

}  // namespace etchwork
