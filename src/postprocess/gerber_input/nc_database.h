// The NC database: a board made of an artwork's flashes, whose pads carry the holes to be drilled.
#pragma once

#include "modules/frame.h"
#include "modules/view_control.h"

namespace etchwork::postprocess {

// Replaces the board, if the user agrees. When that fails half-way it leaves an empty one.
void BuildNcDatabase(Frame& frame, ViewControl& view);

// For the pad in the window.
void ChangeHoleDiameter(Frame& frame, const PickWindow& window);
void ChangeHoleCategory(Frame& frame, const PickWindow& window);

}  // namespace etchwork::postprocess
