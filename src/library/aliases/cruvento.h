// CRUVENTO keeps the device aliases: further names under which a device of the library is found.
#pragma once

#include "kernel/machine.h"

namespace etchwork::library {

void RunCruvento(Machine& machine);

}  // namespace etchwork::library
