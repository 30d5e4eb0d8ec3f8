// The plot itself: outline, layers, dimensions, notes, entries and vias, each with its pen.
#pragma once

#include "plotting/pen_plot/pen_plotter.h"
#include "postprocess/frame/plot_file.h"

namespace etchwork::plotting::pen_plot {

// From the sheet, and back to it. False, with the user told, when nothing was plotted.
bool PlotBoard(PenPlotter& plotter, postprocess::Overwrite overwrite);

}  // namespace etchwork::plotting::pen_plot
