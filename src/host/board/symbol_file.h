// The ".LAY", ".SCH" and ".SHP" files, which have one format and hold one symbol each:
//
//   MARK75
//   N name
//   P x y cl cm sl sm ml hole category shape                  one for each pad
//   E kind g1 g2 g3 g4 g5 layer width rotation class link     one for each element
//   END
//
// g1 to g5 are the ElementNumbers. Behind the link of a text stand a blank and its g3 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/board/symbol_store.h"

namespace etchwork::host {

// The symbol's flags, the marks of its elements and the gaps in their indices are left out.
std::string SymbolFileBytes(const StoredSymbol& symbol);

// Nothing when the file is malformed or cut short.
std::optional<StoredSymbol> ParseSymbolFile(std::string_view bytes);

}  // namespace etchwork::host
