// A check goes one layer at a time. For each, the front end writes the layer into files, runs the
// processor and starts itself again; the ticks of the layer menu say which layers are still to do.
#pragma once

#include <string>

#include "check/front_end/checker.h"

namespace etchwork::check {

inline constexpr int kLayerSelectionMenu = 105;

// The command. It returns only when no layer could be begun, and the user has been told why.
void RunLayerCheck(Checker& checker);

// At the start of the program: marks the errors of the layer that was just checked, if any, and
// goes on with the next. Gives the message that the run ends with.
std::string ResumeLayerCheck(Checker& checker);

void RemoveCheckTempFiles(Frame& frame);
[[noreturn]] void LeaveForEditor(Frame& frame);

}  // namespace etchwork::check
