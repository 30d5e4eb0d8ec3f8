// Turns an artwork into an airgap artwork, with the settings that the user types.
#pragma once

#include "modules/frame.h"
#include "postprocess/artworks/artwork_definition.h"

namespace etchwork::postprocess {

// False after a refusal, whose reason stands on the message line.
bool DefineAirgapPlot(Frame& frame, const ArtworkDefinition& artwork);

}  // namespace etchwork::postprocess
