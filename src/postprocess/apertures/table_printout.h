// The aperture table on paper.
#pragma once

#include <string_view>

#include "postprocess/apertures/design.h"

namespace etchwork::postprocess {

enum class PrintedSizes { kUsed, kUsedOrDefined, kAll };

// The table's name follows the title. Beeps when the printer fails.
void PrintApertureTable(Design& design, std::string_view title, PrintedSizes sizes);

}  // namespace etchwork::postprocess
