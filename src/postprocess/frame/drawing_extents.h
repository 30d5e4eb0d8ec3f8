// The box that a drawing of the board takes up. Its lower left corner goes to the plot's offset.
// Each of these looks at the current page, and gives nothing when that has no outline.
#pragma once

#include <optional>
#include <vector>

#include "postprocess/frame/inches.h"

namespace etchwork::postprocess {

// The outline, widened by those of the symbols that exist.
std::optional<Box> DrawingExtents(Kernel& kernel, const std::vector<SymbolId>& symbols = {});

// With the copper areas. Hides them, the notes and the dimensions: the program draws them itself.
std::optional<Box> PenPlotExtents(Kernel& kernel, bool with_notes, bool with_dimensions);

// With the reference point, the notes and the dimensions. Hides the last two.
std::optional<Box> DrillTemplateExtents(Kernel& kernel, Inches reference_shift);

// With the airgap mask and, on a print layer, the notes and dimensions, as far as they are shown.
std::optional<Box> GenericPlotExtents(Kernel& kernel, Layer layer);

}  // namespace etchwork::postprocess
