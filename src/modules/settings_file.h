// The small text files in which programs keep their settings between runs: where such a file
// lies, how it is read, and how it is kept.
#pragma once

#include <string>
#include <string_view>

#include "kernel/kernel.h"

namespace etchwork {

// The path of a file in the program directory, where the suite keeps its settings.
std::string ProgramFile(Kernel& kernel, std::string_view name);

}  // namespace etchwork
