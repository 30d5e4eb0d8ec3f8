// The grids on which the cursor moves, and the raster of dots. The kernel keeps their values.
#pragma once

#include "placement/interactive/placer.h"

namespace etchwork::placement {

// The kernel has a set of grids for each side. The value is the number of entries before it.
enum class GridSet { kLayout = 0, kSchematic = 9 };

int CursorGridStep(Kernel& kernel, GridSet set = GridSet::kLayout);

void ShowCursorGrids(Kernel& kernel);
void ChooseCursorGrid(Placer& placer, const Event& event);
void AskCursorGrid(Placer& placer);
void AskRaster(Placer& placer);

}  // namespace etchwork::placement
