// A journey that begins in the symbol editor, on a symbol that the test has prepared.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/services/kernel_state.h"
#include "kernel/element_numbers.h"
#include "modules/frame.h"
#include "support/journey.h"

namespace etchwork {

class SymbolEditing : public Journey {
 public:
  enum Side { kLayout, kSchematic };

  // With the id of one of the board's own symbols it is a direct edit. The grid is 10 units.
  explicit SymbolEditing(Side side = kLayout, SymbolId id = {})
      : Journey({.program = "PREPARE", .programs = {{"PREPARE", LoadMenusAndEdit}}}),
        symbol(CreatePart(id)) {
    kernel().SetParameter(kParamSide, side);
    kernel().SetParameter(kParamSymbolEditReturn, id ? 1 : 0);
    kernel().SetParameterWord(kParamSymbolEditId, symbol.number());
    for (const int entry : {1, 2, 3, 4, 10, 11, 12, 13}) kernel().SetGridEntry(entry, 10);
  }

  void Add(const SymbolElement& element) { kernel().AddWholeElement(symbol, element); }
  std::vector<SymbolElement> Elements() { return kernel().SymbolElements(symbol).ToVector(); }
  std::vector<PadRecord> Pads() { return kernel().SymbolPads(symbol).ToVector(); }

  // Fills the library up, with a symbol of its own, until so few pads or elements fit.
  void LeaveRoomFor(int count) {
    const SymbolId ballast = kernel().CreateSymbol("BALLAST").value();
    int pads = 0;
    while (kernel().AddSymbolPad(ballast, {}, {})) ++pads;
    for (; count > 0; --count) kernel().DeleteSymbolPad(ballast, pads--);
  }

  int Menu() { return state().menus.current(); }

  const SymbolId symbol;

 private:
  // In a library that is small enough to be filled up.
  SymbolId CreatePart(SymbolId id) {
    state().database.symbols = host::SymbolStore(2000);
    return kernel().CreateSymbol("PART", id).value();
  }

  static void LoadMenusAndEdit(Machine& machine) {
    Frame frame(machine, {.name = "PREPARE"});
    frame.LoadMenuFiles(frame.kernel.GetParameter(kParamSide) == kLayout ? "XANTEL" : "UVELAN");
    frame.ChainProgram("SIRMAK");
  }
};

// One line for each element: its kind and the numbers that say where it lies.
inline std::vector<std::string> Geometry(SymbolEditing& editing) {
  std::vector<std::string> lines;
  for (const SymbolElement& element : editing.Elements()) {
    std::string line = element.kind == ElementKind::kLine        ? "line"
                       : element.kind == ElementKind::kRectangle ? "box"
                       : element.kind == ElementKind::kArc       ? "arc"
                       : element.kind == ElementKind::kCircle    ? "circle"
                                                                 : element.text;
    for (int index = 0; index < GeometryCount(element.kind); ++index) {
      line += " " + std::to_string(NumbersOf(element)[index]);
    }
    lines.push_back(line);
  }
  return lines;
}

inline std::vector<Point> PadPositions(SymbolEditing& editing) {
  std::vector<Point> positions;
  for (const PadRecord& pad : editing.Pads()) positions.push_back(pad.at);
  return positions;
}

// What must hold after any command, however it ended.
inline void ExpectAtRest(SymbolEditing& editing, int menu) {
  EXPECT_EQ(editing.Menu(), menu);
  EXPECT_THAT(editing.Overlay(), testing::IsEmpty());
  for (const SymbolElement& element : editing.Elements()) {
    EXPECT_TRUE(element.Matches(kAllElements) && !element.Matches(kMarkedElement));
  }
}

// The script is written on one line, with ";" between its actions.
inline testing::AssertionResult Play(SymbolEditing& editing, std::string script) {
  std::ranges::replace(script, ';', '\n');
  return editing.Play(script);
}

}  // namespace etchwork
