// Moving, copying and deleting the pads in a box. One that would leave the usable area is passed
// over with a beep.
#pragma once

#include "library/blocks/block_editor.h"

namespace etchwork::library::gosten {

void MovePads(BlockEditor& editor, const Event& command);
void CopyPads(BlockEditor& editor, const Event& command);
void RepeatPads(BlockEditor& editor, const Event& command);
void DeletePads(BlockEditor& editor, const Event& command);  // But for the symbol's last one.

}  // namespace etchwork::library::gosten
