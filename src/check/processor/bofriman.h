// BOFRIMAN, the check processor. It knows no kernel and no screen: it reads the pads and segments
// of one layer from files, and writes what is too close into another.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace etchwork::check {

// One argument names the parameter file, by default "check.prm"; several are the parameters
// themselves. The exit code is 1 when no report could be written, and otherwise 0.
int CheckMain(FileSystem& files, const std::vector<std::string>& arguments);

}  // namespace etchwork::check
