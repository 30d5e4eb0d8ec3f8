// The command that plots the chosen drawing: drill plot, drill template or panel info.
#pragma once

#include "plotting/drill_plots/drawing_job.h"

namespace etchwork::plotting {

void PlotDrawing(DrawingJob& job);

}  // namespace etchwork::plotting
