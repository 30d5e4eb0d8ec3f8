// The global pad change: one size or one shape for every pad in a box.
#pragma once

#include "library/blocks/block_editor.h"

namespace etchwork::library::gosten {

// The tool that was picked says what changes.
void ChangePads(BlockEditor& editor, const Event& command);

}  // namespace etchwork::library::gosten
