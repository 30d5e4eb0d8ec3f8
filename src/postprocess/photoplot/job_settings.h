// BRELVAN's commands that change how and where the artworks are plotted.
#pragma once

#include "postprocess/photoplot/hub.h"

namespace etchwork::postprocess {

void ChangeDataDirectory(Hub& hub);
void ChangeOutputDirectory(Hub& hub);
void ChangeNamePrefix(Hub& hub);
void ChangeFileLimit(Hub& hub);
void ChangePenWidth(Hub& hub);
void ChoosePlotKind(Hub& hub, const Event& event);
void ChooseChannel(Hub& hub, const Event& event);

// A pick in one of the menus that hold a single setting.
void ChooseOption(Hub& hub, const Event& event);

}  // namespace etchwork::postprocess
