// WISTAMER writes a generic plot file for each chosen layer of the board.
#pragma once

#include "kernel/machine.h"

namespace etchwork::plotting::generic {

void RunWistamer(Machine& machine);

}  // namespace etchwork::plotting::generic
