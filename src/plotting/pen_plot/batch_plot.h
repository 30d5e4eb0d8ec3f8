// The unattended plot that "BOLMIR.RQT" asks for.
#pragma once

#include "plotting/pen_plot/pen_plotter.h"

namespace etchwork::plotting::pen_plot {

// Returns only when there is no usable request, or with the sheet on view when its plot could not
// be started.
void RunBatchPlot(PenPlotter& plotter);

}  // namespace etchwork::plotting::pen_plot
