// The back-annotation netlist (".NET"), from which the schematic editor learns the state of the
// board.
#pragma once

#include <string>
#include <vector>

#include "exchange/back_annotation/gates.h"

namespace etchwork::exchange {

// `dropped` names the schematic components that are no longer on the board.
std::string NetlistText(Kernel& kernel, const std::string& board_name,
                        const std::vector<std::string>& dropped,
                        const std::vector<SchematicNet>& nets);

}  // namespace etchwork::exchange
