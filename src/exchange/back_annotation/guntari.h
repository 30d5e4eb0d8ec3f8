// GUNTARI carries the changes made on the board back to the schematic: it saves the board, writes a
// netlist of gates, and leaves the database empty for the start menu.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunGuntari(Machine& machine);

}  // namespace etchwork
