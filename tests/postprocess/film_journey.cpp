/*
 * Builds the small board straight in the kernel and plays the menu steps that several tests share.
 * The tests add to the board first, then start a batch or panel, generate, and read the films
 * back.
 */
#include "postprocess/film_journey.h"

#include "modules/aperture_file.h"
#include "support/few_sizes_table.h"
#include "support/run_tool.h"

namespace etchwork::postprocess {

FilmJourney::FilmJourney()
    : Journey({.board = "NEWBOARD.ALA", .program = "HOLBRIK", .files = {kFewSizesTable}}) {
  kernel().RenamePage(kBoardPage, "DEMO");
  kernel().SetViaDefaults({55, 60, 55, 60, 55, 28});
  // The nets come before the pad, and the pad before the trace that is anchored on it.
  ground = kernel().CreateNet("GND").value();
  supply = kernel().CreateNet("VCC").value();
  pin = AddPad({0, 0}, kDrilledPad, ground);
  AddTrace(Anchor::On(pin), Anchor::At({500, 0}), 13, ground);
}

PinId FilmJourney::AddPad(Point at, const PadSizes& sizes, NetId net) {
  // The count makes names unique as long as no component is removed.
  const std::string name = "P" + std::to_string(kernel().CountComponents().count + 1);
  const SymbolId symbol = kernel().CreateSymbol(name).value();
  kernel().AddSymbolPad(symbol, {}, sizes);

  const PinId added{kernel().CreateComponent(name).value(), 1};
  kernel().SetComponentSymbol(added.component, symbol);
  kernel().MoveComponent(added.component, at);
  if (net) kernel().AddNetNode(net, added, 0);
  return added;
}

TraceId FilmJourney::AddTrace(const Anchor& from, const Anchor& to, int width, NetId net) {
  const TraceId trace = kernel().CreateTrace().value();
  // Both points carry the layer and the width, the last one too, although no segment starts there.
  kernel().AddTracePoint(trace, from, Layer::kComponent, width);
  kernel().AddTracePoint(trace, to, Layer::kComponent, width);
  kernel().AttachTraceToNet(trace, net);
  return trace;
}

void FilmJourney::AddElement(SymbolId symbol, const SymbolElement& element) {
  // Copper areas and the airgap mask have fixed ids, so their symbol is created on first use and
  // shared afterwards.
  if (!kernel().GetSymbol(symbol)) kernel().CreateSymbol("", symbol);
  EXPECT_TRUE(kernel().AddWholeElement(symbol, element));
}

void FilmJourney::FillApertureTable() {
  ApertureTable table{};
  for (int size = 1; size <= kLargestAperture; ++size) {
    // Size 62, for example, gets D72, D362 and D662.
    table[size] = {size + 10, size + 300, size + 600};
  }
  SetApertureTable(kernel(), table);
}

testing::AssertionResult FilmJourney::StartBatch() {
  return Play(R"(
    pick 23 10
    expect "Plotter size not defined"
    pick 2 11
    pick 2 1
    pick 40 16
    pick 102 15
    pick 102 1
  )");
}

testing::AssertionResult FilmJourney::StartPanel() {
  return Play("pick 23 12\n pick 2 11\n pick 2 1\n expect program FENWODA");
}

testing::AssertionResult FilmJourney::Generate() {
  return Play(R"(
    pick 18 7
    expect "Sure to plot this Artwork Layout"
    pick 7 2
    expect "time: 0min"
    pick 8 1
  )");
}

std::string FilmJourney::FilmPath(int number, std::string_view extension) {
  // Adding 100 and dropping the first digit pads to two digits: 2 becomes 102 and then "02". This
  // holds for 0 to 99.
  return "C:\\DATA\\DEMO--" + std::to_string(100 + number).substr(1).append(extension);
}

gerber::Film FilmJourney::Film(int number) {
  gerber::Film film = gerber::ReadFilm(Read(FilmPath(number)));
  EXPECT_THAT(film.complaints, testing::IsEmpty()) << FilmPath(number);
  return film;
}

std::string GerbvComplaints(const std::filesystem::path& file) {
  const ToolRun run = RunTool({"gerbv", "--export=rs274x", "--output=/dev/null", file});
  // A failed run gives a text even when gerbv printed nothing, so it cannot pass for a file
  // without complaints.
  return run.status == 0 ? run.errors : "status " + std::to_string(run.status) + run.errors;
}

}  // namespace etchwork::postprocess
