// The commands that put the drawing on the sheet.
#pragma once

#include "plotting/pen_plot/pen_plotter.h"

namespace etchwork::plotting::pen_plot {

// Goes from the board to the sheet, or tells the user why it cannot.
void SetUpPlot(PenPlotter& plotter);
void FitViewToSheet(PenPlotter& plotter);

void ChangeSheetSize(PenPlotter& plotter);
void ChangeScale(PenPlotter& plotter);
void ChangeOffset(PenPlotter& plotter, const Event& event);
void DragDrawing(PenPlotter& plotter, Point cursor);
void ChooseAnnotation(PenPlotter& plotter, const Event& event);

}  // namespace etchwork::plotting::pen_plot
