#include <benchmark/benchmark.h>

#include "support/dense_board.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

// Plays `set_up` once, and times `command`.
void Measure(benchmark::State& state, HeadlessSuite& suite, const std::string& set_up,
             const std::string& command) {
  auto failure = suite.TryToPlay(set_up);
  for (auto _ : state) {
    if (!failure) failure = suite.TryToPlay(command);
  }
  if (failure) state.SkipWithError(failure->c_str());
}

// 16,000 holes, in four tools so that none has too many to be ordered. The argument is the item of
// the sort menu: by distance, or by coordinate. Target: under 1 s.
void DrillFile(benchmark::State& state) {
  constexpr int kTools = 4;
  HeadlessSuite suite({.program = "HOLBRIK"});
  Kernel& kernel = suite.kernel();
  BuildDenseBoard(kernel);
  const SymbolId package = kernel.NextComponentId({})->symbol;
  for (PadRecord pad : kernel.SymbolPads(package)) {
    pad.sizes.hole = 40 + pad.number % kTools;
    kernel.SetPadValues(package, pad.number, pad.sizes);
  }

  suite.Write("C:\\DATA\\TAPE.NCD", "");
  Measure(state, suite,
          "pick 49 12\n pick 1 18\n pick 1 15\n type \"TAPE\"\n pick 5 10\n pick 6 " +
              std::to_string(state.range(0)),
          "pick 19 10\n pick 21 2\n field 1\n field 2");
}
BENCHMARK(DrillFile)->Arg(9)->Arg(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// All layers, with 30,000 segments, 16,000 pads and 6,000 vias. Target: under 0.3 s.
void PenPlot(benchmark::State& state) {
  HeadlessSuite suite({.program = "QUILDEN"});
  BuildDenseBoard(suite.kernel());
  suite.Write("C:\\DATA\\PLOT.QDN", "");
  Measure(state, suite, "pick 10 11\n pick 2 7\n pick 2 1\n pick 13 13\n type \"PLOT\"",
          "pick 9 9\n pick 7 2\n pick 8 1");
}
BENCHMARK(PenPlot)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
