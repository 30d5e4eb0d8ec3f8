// KORBELIN saves the whole board as a text file, and loads such a file back.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunKorbelin(Machine& machine);

}  // namespace etchwork
