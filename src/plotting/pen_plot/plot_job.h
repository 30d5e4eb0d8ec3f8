// How a board lies on the pen plotter's sheet. The job travels with the board, on the page
// "PLOTJOB": its outline is the sheet, a frame stands for the drawing, and "#PLOTLAY" has the
// values.
#pragma once

#include <optional>

#include "modules/frame.h"
#include "postprocess/frame/plot_target.h"

namespace etchwork::plotting {

using postprocess::Inches;

struct PlotJob {
  postprocess::PlotTarget target;
  Inches offset;  // From the sheet's corner to the drawing's.
  int pen_speed = postprocess::kFastestPenSpeed;

  Point FrameCorner() const;  // On the job's page.
};

// A drawing's size is in mils, a frame's in sheet units.
Point FrameSize(Point drawing, double scale);
double FormfitScale(const PlotJob& job, Point drawing);
bool IsUsableScale(double scale, Point drawing);

// These two work from any page. A job that lacks a value, or has an impossible one, reads as none.
std::optional<PlotJob> ReadPlotJob(Kernel& kernel);
void WritePlotJob(Kernel& kernel, const PlotJob& job);  // Makes a missing page.

// These work on the job's page. The first tells the user when there is no room for a frame.
[[nodiscard]] bool RebuildPlotFrame(Frame& frame, const PlotJob& job, Point drawing);
std::optional<ComponentId> FindPlotFrame(Kernel& kernel);
void MovePlotFrame(Kernel& kernel, ComponentId plot_frame, const PlotJob& job);

}  // namespace etchwork::plotting
