// RAVOTS on an empty library, and ways to fill it.
#pragma once

#include <string>
#include <vector>

#include "platform/text.h"
#include "support/journey.h"

namespace etchwork {

// Starts a journey in RAVOTS and fills its library directly through the kernel, so that a test's
// script holds only the commands under test. The returned ids stay useful for checking the kernel
// after the script.
class HubJourney : public Journey {
 public:
  explicit HubJourney(const ProgramTable& programs = {})
      : Journey({.program = "RAVOTS", .programs = programs}) {}

  // Its pads stand in a row, 100 apart.
  SymbolId AddSymbol(std::string_view name, int pad_count = 1) {
    const SymbolId symbol = *kernel().CreateSymbol(name);
    for (int pad = 0; pad < pad_count; ++pad) {
      // The seven sizes all differ, so a test notices when two are swapped. The third pad, for
      // instance, lies at (200, 50).
      kernel().AddSymbolPad(symbol, {100 * pad, 50}, {61, 72, 63, 74, 55, 36, 2});
    }
    return symbol;
  }

  ComponentId AddComponent(std::string_view name, SymbolId symbol) {
    const ComponentId component = *kernel().CreateComponent(name);
    kernel().SetComponentSymbol(component, symbol);
    return component;
  }

  std::vector<std::string> SymbolNames() {
    std::vector<std::string> names;
    for (const Symbol& symbol : kernel().Symbols()) names.push_back(TrimmedRight(symbol.name));
    return names;
  }

  std::string Caption(int menu, int item) { return kernel().GetCaption({menu, item}); }
};

}  // namespace etchwork
