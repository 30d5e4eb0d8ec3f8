// One set of sizes, or of shapes, for every pad of a symbol or of the whole library.
#pragma once

#include <optional>

#include "library/hub/hub.h"

namespace etchwork::library::hub {

// Without a symbol they act on all.
void ChangePadSizes(Hub& hub, std::optional<SymbolId> symbol);
void ChangePadShapes(Hub& hub, std::optional<SymbolId> symbol);

}  // namespace etchwork::library::hub
