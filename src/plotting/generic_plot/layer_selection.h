// The layers that get a generic plot file. "TARVEN.PRM" keeps the choice from start to start.
#pragma once

#include <bitset>

#include "modules/frame.h"

namespace etchwork::plotting::generic {

using LayerSelection = std::bitset<kLayerCount>;

// A file that cannot be read gives the component print alone, and is written anew with that.
LayerSelection ReadLayerSelection(Frame& frame);
void WriteLayerSelection(Frame& frame, const LayerSelection& selection);

}  // namespace etchwork::plotting::generic
