// The marks by which films and drill plots are lined up with each other.
#pragma once

#include <vector>

#include "kernel/plane.h"
#include "postprocess/frame/plot_run.h"

namespace etchwork::postprocess {

// The sides of the current page's outline.
std::vector<Segment> OutlineSegments(Kernel& kernel);

// From both ends of each side, a third of the way along it but at most `longest` mils.
std::vector<Segment> CornerMarks(const std::vector<Segment>& outline, int longest);

// A crossed triangle with its right angle at the origin.
std::vector<Segment> ReferenceMark();

// With the line width of the board's outline and the first pen.
void PlotOutlineLines(Kernel& kernel, PlotRun& run, const std::vector<Segment>& lines);

}  // namespace etchwork::postprocess
