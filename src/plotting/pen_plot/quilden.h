// QUILDEN draws the board on a pen plotter.
#pragma once

#include "kernel/machine.h"

namespace etchwork::plotting::pen_plot {

void RunQuilden(Machine& machine);

}  // namespace etchwork::plotting::pen_plot
