// Two ways to shorten the path of a drill through its holes.
#pragma once

#include <vector>

#include "kernel/geometry.h"
#include "plotting/drill/drill_parameters.h"

namespace etchwork::plotting {

// From the first hole always to the nearest that is left, measured along the two axes.
void SortByDistance(std::vector<Point>& holes);

// Row by row, or column by column, there and back again.
void SortByCoordinate(std::vector<Point>& holes, SortAxis axis);

}  // namespace etchwork::plotting
