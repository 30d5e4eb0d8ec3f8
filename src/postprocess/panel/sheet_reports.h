// The text screens that tell about the job: its sizes, its artworks, and the apertures of one.
#pragma once

#include "postprocess/panel/sheet_editor.h"

namespace etchwork::postprocess {

void ShowLayoutInformation(SheetEditor& editor);

// Unless the user cancels, the layout information follows.
void ShowArtworkOffsets(SheetEditor& editor);

void CheckArtworkApertures(Frame& frame, const ArtworkDefinition& artwork);

}  // namespace etchwork::postprocess
