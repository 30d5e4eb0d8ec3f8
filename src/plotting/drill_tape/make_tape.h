// The command that makes the drill tape, from opening the output to the offer of a drill plot.
#pragma once

#include "plotting/drill_tape/tape_job.h"

namespace etchwork::plotting {

void MakeTape(TapeJob& job);

}  // namespace etchwork::plotting
