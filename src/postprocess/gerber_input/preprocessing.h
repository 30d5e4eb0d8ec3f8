// Turns the chosen Gerber file, and any continuation files, into an artwork file.
#pragma once

#include "modules/frame.h"
#include "postprocess/gerber_input/artwork.h"

namespace etchwork::postprocess {

void PreprocessGerber(Frame& frame, ApertureLists apertures);

}  // namespace etchwork::postprocess
