// A journey that begins in the symbol editor, on a symbol that the test has prepared.
#pragma once

#include <string>
#include <vector>

#include "host/services/kernel_state.h"
#include "modules/frame.h"
#include "support/journey.h"

namespace etchwork {

class SymbolEditing : public Journey {
 public:
  enum Side { kLayout, kSchematic };

  // With the id of one of the board's own symbols it is a direct edit. The grid is 10 units.
  explicit SymbolEditing(Side side = kLayout, SymbolId id = {})
      : Journey({.program = "PREPARE", .programs = {{"PREPARE", LoadMenusAndEdit}}}),
        symbol(kernel().CreateSymbol("PART", id).value()) {
    kernel().SetParameter(kParamSide, side);
    kernel().SetParameter(kParamSymbolEditReturn, id ? 1 : 0);
    kernel().SetParameterWord(kParamSymbolEditId, symbol.number());
    for (const int entry : {1, 2, 3, 4, 10, 11, 12, 13}) kernel().SetGridEntry(entry, 10);
  }

  void Add(const SymbolElement& element) { kernel().AddWholeElement(symbol, element); }
  std::vector<SymbolElement> Elements() { return kernel().SymbolElements(symbol).ToVector(); }
  std::vector<PadRecord> Pads() { return kernel().SymbolPads(symbol).ToVector(); }
  int Menu() { return state().menus.current(); }

  const SymbolId symbol;

 private:
  static void LoadMenusAndEdit(Machine& machine) {
    Frame frame(machine, {.name = "PREPARE"});
    frame.LoadMenuFiles(frame.kernel.GetParameter(kParamSide) == kLayout ? "XANTEL" : "UVELAN");
    frame.ChainProgram("SIRMAK");
  }
};

}  // namespace etchwork
