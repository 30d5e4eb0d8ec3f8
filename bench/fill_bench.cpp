// A fill of a copper area with about 1,000 hatch lines, from the answer to its last question.

#include <benchmark/benchmark.h>

#include "modules/frame.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

// Stops with the last question still open. The first two clicks span -100 to 8000 both ways, which
// takes in the whole area of 7500 by 7500.
constexpr char kSetUp[] = R"(
  pick 50 12
  pick 56 10
  click -100 -100
  click 8000 8000
  click 0 0
  key F7
  key F7
  key F9
  type ".014"
)";

// Runs inside the suite as a program of its own. It must store the symbol's number and load the
// menus before it chains to GOSTEN, because the script plays on from there.
void StartBlockProgram(Machine& machine) {
  Frame frame(machine, {.name = "BENCH"});
  Kernel& kernel = frame.kernel;
  const SymbolId area = *kernel.CreateSymbol("AREA", CopperAreaSymbol(1));
  kernel.AddSymbolElement(area, SymbolElement::MakeRectangle({}, {7500, 7500}, Layer::kSolder, 0));
  // The circle lies wholly within the rectangle, so the area has an inner outline as well as an
  // outer one.
  kernel.AddSymbolElement(area, SymbolElement::MakeCircle({3000, 3000}, 1700, Layer::kSolder, 0));
  kernel.SetParameterWord(kParamSymbolEditId, area.number());
  frame.LoadMenuFiles("XANTEL");
  frame.ChainProgram("GOSTEN");
}

void FillCopperArea(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // A fill adds elements to the symbol, so each pass needs an area that is still empty.
    HeadlessSuite suite({.program = "BENCH", .programs = {{"BENCH", StartBlockProgram}}});
    auto failure = suite.TryToPlay(kSetUp);
    state.ResumeTiming();
    if (!failure) failure = suite.TryToPlay("type \"45\"");
    if (failure) return state.SkipWithError(failure->c_str());
    state.counters["elements"] =
        suite.kernel().SymbolElements(CopperAreaSymbol(1)).ToVector().size();
  }
}

BENCHMARK(FillCopperArea)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
