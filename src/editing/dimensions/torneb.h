// TORNEB, the dimensioning module of the board editor: linear and angular dimensions between
// control points, and dimensions of the elements of placed components.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunTorneb(Machine& machine);

}  // namespace etchwork
