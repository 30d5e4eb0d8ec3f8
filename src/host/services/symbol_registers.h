// What the kernel remembers of the symbols that a program has just read.
#pragma once

#include <optional>

#include "kernel/symbol_element.h"

namespace etchwork::host {

struct SymbolRegisters {
  int last_pad_shape = 0;
  std::optional<SymbolElement> last_element;  // As stored, not placed.
};

}  // namespace etchwork::host
