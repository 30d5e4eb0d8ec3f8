/*
 * Prints the current view under a header built from the library side and the symbol's name, then
 * selects the main menu's item 0.
 */
#include "library/symbol_editor/hard_copy.h"

#include <string>

#include "library/hard_copy.h"
#include "library/symbol_editor/menus.h"

namespace etchwork::library::sirmak {

void PrintHardCopy(SymbolEditor& editor) {
  const std::string library = editor.schematic ? "SCHEMATICS" : "LAYOUT";
  // A symbol the kernel does not find gets a default name instead of stopping the print.
  const std::string name = editor.kernel.GetSymbol(editor.symbol).value_or(Symbol{}).name;
  PrintViewUnder(editor.frame, library + "  LIBRARY SYMBOL: <" + name + ">", /*test_blanks=*/4);
  editor.kernel.SelectMenuItem({kMainMenu, 0});
  editor.ReportMemory();
}

}  // namespace etchwork::library::sirmak
