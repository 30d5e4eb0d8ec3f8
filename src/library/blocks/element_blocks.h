// Moving, copying and deleting the elements in a box. One that would leave the usable area is
// passed over with a beep.
#pragma once

#include "library/blocks/block_editor.h"

namespace etchwork::library::gosten {

void MoveElements(BlockEditor& editor, const Event& command);
void CopyElements(BlockEditor& editor, const Event& command);
void RepeatElements(BlockEditor& editor, const Event& command);
void DeleteElements(BlockEditor& editor, const Event& command);

}  // namespace etchwork::library::gosten
