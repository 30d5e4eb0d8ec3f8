// Pieces of the text screens that show tables.
#pragma once

#include <string_view>

#include "modules/frame.h"

namespace etchwork::postprocess {

// Clears the screen and puts the suite's title on its first line.
void ShowSuiteTitle(Frame& frame);

// Prints at the cursor, in these colours just this once.
void PrintIn(TextScreen& screen, Colours colours, std::string_view text);

// Blanks the row from `at` on, prints the prompt there and reads a line.
Answer AskOnScreen(Frame& frame, TextPosition at, std::string_view prompt);

}  // namespace etchwork::postprocess
