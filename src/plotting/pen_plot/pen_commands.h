// The commands that say what is plotted, with which pen, and where it goes.
#pragma once

#include "plotting/pen_plot/pen_plotter.h"

namespace etchwork::plotting::pen_plot {

// On the sheet it toggles whether the layer is plotted, on the board whether it is shown.
void ToggleLayer(PenPlotter& plotter, const Event& event);

void AssignLayerPens(PenPlotter& plotter);
void AssignEntriesPen(PenPlotter& plotter);  // Which is that of the vias too.
void AssignOutlinePen(PenPlotter& plotter);

// Serves a pick in any of the menus that are a plain choice of one setting.
void ChooseSetting(PenPlotter& plotter, const Event& event);
void ChangePlotName(PenPlotter& plotter);
void ChangePlotDirectory(PenPlotter& plotter);

}  // namespace etchwork::plotting::pen_plot
