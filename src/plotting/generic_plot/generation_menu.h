// The set-up of the generic plot files: their layers, reference nets, notes, directory and name.
#pragma once

#include "plotting/generic_plot/generic_job.h"

namespace etchwork::plotting::generic {

// Serves the generation menu until the user leaves it. A batch run generates at once and chains.
void MakePlotFiles(GenericJob& job);

}  // namespace etchwork::plotting::generic
