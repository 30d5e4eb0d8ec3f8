// The sizes that a new pad gets.
#pragma once

#include "kernel/kernel.h"

namespace etchwork {

// The board's own choice, from its slot.
PadSizes BoardDefaultPad(Kernel& kernel);

// That of the suite, from ParamPadDefaults.
PadSizes SuiteDefaultPad(Kernel& kernel);

}  // namespace etchwork
