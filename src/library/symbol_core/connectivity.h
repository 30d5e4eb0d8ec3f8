// Which of a symbol's conductors hang together, and on which pad. The answer is kept in each
// element's link, its connection number: -n for pad n, above 0 for a free group.
#pragma once

#include <span>
#include <vector>

#include "kernel/symbols.h"
#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library {

// One for each conductor. The groups are numbered from `first_group` on; a group that touches
// several pads belongs to the lowest.
std::vector<int> ConnectionNumbers(std::span<const SymbolElement> conductors,
                                   std::span<const PadRecord> pads, int first_group);

// Writes them into the symbol, and clears the work marks of all its elements.
void EstablishConnectivity(Frame& frame, SymbolId symbol);

// The same as a command, for the symbol being edited.
void Reconnect(SymbolEditor& editor);

}  // namespace etchwork::library
