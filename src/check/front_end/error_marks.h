// Errors are marked on the board as free texts, "err1" to "err6", on the layer that has them.
#pragma once

#include <string_view>

#include "modules/frame.h"

namespace etchwork::check {

void DeleteErrorTexts(Kernel& kernel, Layer layer);

// Marks what the error file lists. Unless that is the whole truth about the layer, the user is told
// and must answer.
void MarkCheckErrors(Frame& frame, std::string_view error_file, Layer layer);

}  // namespace etchwork::check
