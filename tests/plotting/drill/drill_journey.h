// A small board in post-processing. Its outline runs from (-500, -300) to (1500, 700). It has a pad
// with a 32-mil hole at (0, 200) and a via with a 28-mil hole at (1000, 200).
#pragma once

#include <string>

#include "support/board_maker.h"
#include "support/few_sizes_table.h"
#include "support/journey.h"

namespace etchwork::plotting {

class DrillJourney : public Journey {
 public:
  explicit DrillJourney(const std::string& program = "HOLBRIK")
      : Journey({.program = program, .files = {kFewSizesTable}}) {
    kernel().CreatePage(kBoardPage, "DEMO");
    kernel().SelectPage(kBoardPage);
    BoardMaker(kernel()).SetOutline(Box{{-500, -300}, {1500, 700}});
    AddHole({0, 200}, 32);
    kernel().SetViaDefaults({55, 60, 55, 60, 55, 28});
    kernel().CreateVia({1000, 200});
  }

  void AddHole(Point at, int diameter, int category = 0) {
    const std::string name = "H" + std::to_string(++holes_);
    const SymbolId symbol = kernel().CreateSymbol(name).value();
    kernel().AddSymbolPad(symbol, {}, {62, 75, 62, 75, 62, diameter, category});
    const ComponentId component = kernel().CreateComponent(name).value();
    kernel().SetComponentSymbol(component, symbol);
    kernel().MoveComponent(component, at);
  }

 private:
  int holes_ = 0;
};

}  // namespace etchwork::plotting
