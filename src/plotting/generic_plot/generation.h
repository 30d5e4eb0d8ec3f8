// Writes the files of all selected layers, and reports how many there are.
#pragma once

#include <functional>
#include <string>

#include "plotting/generic_plot/generic_job.h"

namespace etchwork::plotting::generic {

// `tidy_up` runs when F10 or a disk error restarts the program. Gives the message of the last layer
// that failed, if any did, for showing again once the board is redrawn.
std::string GenerateFiles(GenericJob& job, const std::function<void()>& tidy_up);

}  // namespace etchwork::plotting::generic
