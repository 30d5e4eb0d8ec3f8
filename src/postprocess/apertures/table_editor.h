// The screen on which the D-codes of the aperture table are changed, searched, saved and printed.
#pragma once

#include <optional>
#include <string_view>

#include "postprocess/apertures/design.h"

namespace etchwork::postprocess {

// The number of "D10*" to "D999*". What follows the asterisk is ignored.
std::optional<int> ParseDCode(std::string_view text);

// Changes the kernel's table at once, and the file only when the user saves.
void EditApertureTable(Design& design);

}  // namespace etchwork::postprocess
