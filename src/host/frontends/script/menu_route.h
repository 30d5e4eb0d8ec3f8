// Finds the way that a user would take through the menus to an item.
#pragma once

#include <functional>
#include <vector>

#include "host/screen/menus.h"

namespace etchwork::host::script {

// The links and back items to pick, and last the item itself.
using MenuRoute = std::vector<MenuItem>;

// A route to each of the wanted items that are the fewest picks away from the current menu.
std::vector<MenuRoute> ShortestRoutes(const Menus& menus,
                                      const std::function<bool(MenuItem)>& wanted);

}  // namespace etchwork::host::script
