// The text screens of the chosen artwork: its dimensions, and its three lists, which can be edited
// and written back.
#pragma once

#include "modules/frame.h"
#include "postprocess/gerber_input/artwork_file.h"

namespace etchwork::postprocess {

void ShowDimensions(Frame& frame);
void EditList(Frame& frame, ListKind kind);

}  // namespace etchwork::postprocess
