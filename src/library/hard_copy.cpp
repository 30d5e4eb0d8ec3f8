/*
 * Prints the view under a header, once the driver named in the system strings is loaded, and
 * reports a failure on the prompt line.
 */
#include "library/hard_copy.h"

#include <string>

#include "platform/text.h"

namespace etchwork::library {

void PrintViewUnder(Frame& frame, std::string_view title, int test_blanks) {
  constexpr int kLinesPerInch = 6;
  Kernel& kernel = frame.kernel;
  kernel.PrepareHardCopy();

  const std::string header = std::string(title) + "     TM:" + frame.clock.TimeText() +
                             "  DATE:" + frame.clock.DateText() + kLineEnd;
  const std::string driver = kernel.GetSystemString(SystemString::kPrinterDriver) + ".BIN";
  // A parameter of 11 gives 66 lines.
  const int page_length = kLinesPerInch * kernel.GetParameter(kParamPrinter);
  // The view is sent only after the driver has loaded and the blanks went through; the first
  // failure ends the attempt.
  if (!kernel.LoadModule(SystemString::kPrinterDriver, driver)) {
    frame.dialogue.PromptLine("Driver:" + driver + " not found. <ENTER > to cont.");
  } else if (!frame.files.PrintBytes(Blanks(test_blanks)) ||
             !kernel.PrintView(header, page_length)) {
    frame.dialogue.PromptLine("Printer not ready. <ENTER> to cont.");
  }
}

}  // namespace etchwork::library
