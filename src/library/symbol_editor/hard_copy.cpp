#include "library/symbol_editor/hard_copy.h"

#include <string>

#include "library/symbol_editor/menus.h"
#include "platform/text.h"

namespace etchwork::library::sirmak {
namespace {

constexpr int kLinesPerInch = 6;
constexpr int kTestBlanks = 4;

std::string Header(SymbolEditor& editor) {
  const std::string library = editor.schematic ? "SCHEMATICS" : "LAYOUT";
  const std::string name = editor.kernel.GetSymbol(editor.symbol).value_or(Symbol{}).name;
  Clock& clock = editor.frame.clock;
  return library + "  LIBRARY SYMBOL: <" + name + ">     TM:" + clock.TimeText() +
         "  DATE:" + clock.DateText() + "\r\n";
}

}  // namespace

void PrintHardCopy(SymbolEditor& editor) {
  Kernel& kernel = editor.kernel;
  kernel.PrepareHardCopy();

  const std::string driver = kernel.GetSystemString(SystemString::kPrinterDriver) + ".BIN";
  const int page_length = kLinesPerInch * kernel.GetParameter(kParamPrinter);
  if (!kernel.LoadModule(SystemString::kPrinterDriver, driver)) {
    editor.dialogue.PromptLine("Driver:" + driver + " not found. <ENTER > to cont.");
  } else if (!editor.frame.files.PrintBytes(Blanks(kTestBlanks)) ||
             !kernel.PrintView(Header(editor), page_length)) {
    editor.dialogue.PromptLine("Printer not ready. <ENTER> to cont.");
  }
  kernel.SelectMenuItem({kMainMenu, 0});
  editor.ReportMemory();
}

}  // namespace etchwork::library::sirmak
