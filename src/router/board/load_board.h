// Copies the board from the kernel into the router's tables.
#pragma once

#include "router/screens/console.h"
#include "router/tables/tables.h"

namespace etchwork::router {

// This changes the board too: it deletes nets of fewer than two pins, traces of a single point and,
// if the user agrees, traces that the router cannot follow.
[[nodiscard]] Failure LoadDataBase(Console& console, Tables& tables, Reservation& room);

}  // namespace etchwork::router
