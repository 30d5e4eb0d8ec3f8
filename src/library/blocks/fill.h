// Hatching an area, in two stages: the user picks its boundary, and starts the fill with F9.
#pragma once

#include "library/blocks/block_editor.h"

namespace etchwork::library::gosten {

// Offers the elements of a box one by one, and leaves the fill pending.
void SetUpFill(BlockEditor& editor, const Event& command);

// Asks for density and angle, and adds the lines in the style of the edit mode.
void FillArea(BlockEditor& editor);

}  // namespace etchwork::library::gosten
