// Runs the lines of a strategy one after another.
#pragma once

#include "router/passes/job.h"
#include "router/screens/console.h"
#include "router/strategy/strategy.h"

namespace etchwork::router {

// Takes room in extended memory, or tells the user that there is none.
[[nodiscard]] bool ReserveForStrategy(Console& console, Reservation& room, int bytes);

// A key ends only the line that is running. Afterwards the selection and the parameters are as they
// were before.
void RunStrategy(Console& console, Job& job, const Strategy& strategy, ExtendedMemory& memory);

}  // namespace etchwork::router
