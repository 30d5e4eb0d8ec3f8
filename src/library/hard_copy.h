// The view on paper, under a header with the time and the date.
#pragma once

#include <string_view>

#include "modules/frame.h"

namespace etchwork::library {

// The printer is tried first with so many blanks. Tells the user when it, or its driver, fails.
void PrintViewUnder(Frame& frame, std::string_view title, int test_blanks);

}  // namespace etchwork::library
