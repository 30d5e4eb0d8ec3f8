// Picking, dragging and swapping the artworks of a panel with the cursor.
#pragma once

#include <optional>

#include "postprocess/panel/sheet_editor.h"

namespace etchwork::postprocess {

std::optional<ArtworkDefinition> PickArtwork(Kernel& kernel, Point cursor);

// The artwork follows the cursor, within the sheet, until a click puts it down on a free place or
// F10 on any.
void DragArtwork(SheetEditor& editor, const ArtworkDefinition& artwork);

// Waits for the user to pick the other one.
void SwapArtwork(SheetEditor& editor, const ArtworkDefinition& artwork);

}  // namespace etchwork::postprocess
