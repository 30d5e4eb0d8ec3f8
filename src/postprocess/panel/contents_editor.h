// The screen on which the user says what goes onto the artwork of each layer.
#pragma once

#include "modules/frame.h"

namespace etchwork::postprocess {

void EditArtworkContents(Frame& frame);

}  // namespace etchwork::postprocess
