// The commands that say what a drill drawing looks like and where it goes.
#pragma once

#include "plotting/drill_plots/drawing_job.h"

namespace etchwork::plotting {

// Each opens the menu of its drawing.
void ChooseDrillPlot(DrawingJob& job);
void ChooseTemplate(DrawingJob& job);
void ChoosePanelInfo(DrawingJob& job);

void ChangeDrawingOffset(DrawingJob& job, const Event& event);
void ChangeDrawingScale(DrawingJob& job, const Event& event);
void ChooseTextSize(DrawingJob& job, const Event& event);
void ChooseDrawnPatch(DrawingJob& job, const Event& event);

void ChoosePlotter(DrawingJob& job, const Event& event);
void ChangeLineWidth(DrawingJob& job);
void ChangeDrawingName(DrawingJob& job);
void ChangeDrawingLimit(DrawingJob& job);
void ChangeDirectoryField(DrawingJob& job, const Event& event);
void ChoosePlotOption(DrawingJob& job, const Event& event);  // Channel, pen speed or photo wait.

}  // namespace etchwork::plotting
