// The pick-and-place file (".P&P"): the outline and the components, each as seen from the top and
// from the bottom of the board.
#pragma once

#include <vector>

#include "exchange/export_file.h"
#include "exchange/pick_and_place/part_list.h"
#include "exchange/pick_and_place/pick_options.h"

namespace etchwork::exchange {

// The board must have an outline.
void WritePickFile(Kernel& kernel, const std::vector<ListedPart>& parts, const PickColumns& columns,
                   const ExportUnits& units, ExportFile& file);

}  // namespace etchwork::exchange
