// The strategy as a table on the text screen, a row for each line, changed by clicking its cells.
#pragma once

#include <string_view>

#include "router/screens/console.h"
#include "router/strategy/strategy.h"

namespace etchwork::router {

// Runs until the user picks "Return".
void EditStrategy(Console& console, Strategy& strategy, std::string_view name);

}  // namespace etchwork::router
