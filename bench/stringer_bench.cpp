// The stringer router on 50 components of ten surface-mount pads 100 mils apart, all in one net:
// stringers for 500 pads, from the pick of "Route net" to its report.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/headless_suite.h"

namespace etchwork {
namespace {

constexpr char kEmptyBoard[] =
    "000,L3,BIG,I,I,B,0,0,10,10\n400,1,MAINPAGE,0,0,0,0,0,0,10,10\n401,0,0\n401,10,10\n999\n";

// Ten columns by five rows of ten-pad parts make the 500 pads that the script's "To route: 500"
// expects, so a change here must also change that text.
constexpr int kColumns = 10;
constexpr int kRows = 5;
// Pad centres span 400 by 300 on a part, which leaves 400 between neighbours in a row and 500
// between rows.
constexpr int kSpacing = 800;

void BuildStringerBoard(Kernel& kernel) {
  const SymbolId symbol = *kernel.CreateSymbol("SO10");
  for (const int y : {-150, 150}) {
    for (int x = -200; x <= 200; x += 100) {
      kernel.AddSymbolPad(symbol, {x, y}, {.component_layer = 30});
    }
  }
  const NetId net = *kernel.CreateNet("SIG");
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Numbering runs on from row to row, U0 to U49 (row 4, column 9 gives 49), so no name comes
      // twice.
      const ComponentId part =
          *kernel.CreateComponent("U" + std::to_string(row * kColumns + column));
      kernel.SetComponentSymbol(part, symbol);
      kernel.MoveComponent(part, {kSpacing * (column + 1), kSpacing * (row + 1)});
      for (int pin = 1; pin <= 10; ++pin) kernel.AddNetNode(net, {part, pin}, 0);
    }
  }
}

void RemoveStringers(Kernel& kernel) {
  // Both loops walk a vector taken beforehand, since they delete from the very collections they
  // list.
  for (const Trace& trace : kernel.Traces().ToVector()) kernel.DeleteTrace(trace.id);
  for (const Via& via : kernel.Vias().ToVector()) kernel.DeleteVia(via.id);
}

void StringersFor500Pads(benchmark::State& state) {
  HeadlessSuite suite({.board_text = kEmptyBoard});
  BuildStringerBoard(suite.kernel());
  auto failure = suite.TryToPlay("pick 29 10\n pick 77 17\n type \"SIG\"");
  for (auto _ : state) {
    // After a failure the remaining passes play nothing, and the first failure is the one reported
    // below.
    if (!failure) {
      failure =
          suite.TryToPlay("pick \"Route net\"\n key Enter\n expect \"To route: 500/Routed: 500\"");
    }
    // The clean-up stays out of the measured time. Without it the next pass would not find all 500
    // pads still to route.
    state.PauseTiming();
    RemoveStringers(suite.kernel());
    state.ResumeTiming();
  }
  if (failure) state.SkipWithError(failure->c_str());
}

BENCHMARK(StringersFor500Pads)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace etchwork
