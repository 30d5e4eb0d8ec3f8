// Seeing and changing the layers and widths of the elements in a box. The new value is that of the
// tool which was picked.
#pragma once

#include "library/blocks/block_editor.h"

namespace etchwork::library::gosten {

void ShowStyles(BlockEditor& editor, const Event& command);  // One element for each click.
void SwitchOutlineLayers(BlockEditor& editor, const Event& command);
void ChangeLayers(BlockEditor& editor, const Event& command);
void ChangeTextLayers(BlockEditor& editor, const Event& command);
void ChangeWidths(BlockEditor& editor, const Event& command);  // On the schematic side, the style.

}  // namespace etchwork::library::gosten
