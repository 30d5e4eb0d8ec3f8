// What a board holds, as short texts that a test can compare.
#pragma once

#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork {

// Such as "GND: U1.7* R1.2", where a star is a pin marked as connected.
std::vector<std::string> NetTexts(Kernel& kernel);

// Such as "GND: U1.7 + via R1.2", where a plus is a bend.
std::vector<std::string> TraceTexts(Kernel& kernel);

// Such as "U1: G1 - G3", the gates in the link of each component that has one. A gate that does not
// point back at its place there has a question mark.
std::vector<std::string> LinkTexts(Kernel& kernel);

}  // namespace etchwork
