// Shows the chosen artwork in the view, with its middle on the origin.
#pragma once

#include "modules/frame.h"

namespace etchwork::postprocess {

// With a cover the artwork is shown as a negative, and the cover file is drawn over it.
void ShowArtwork(Frame& frame, bool with_cover);

}  // namespace etchwork::postprocess
