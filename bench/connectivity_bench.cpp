// The connectivity pass of a symbol of 1,000 conductors and 100 pads. Hardly any of them touch,
// which leaves the most pairs to compare.

#include <benchmark/benchmark.h>

#include "library/symbol_core/connectivity.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

void ConnectSymbol(benchmark::State& state) {
  const auto measure = [&](Machine& machine) {
    Frame frame(machine, {.name = "BENCH"});
    Kernel& kernel = frame.kernel;
    const SymbolId symbol = *kernel.CreateSymbol("BIG");
    for (int line = 0; line < 1000; ++line) {
      const Point from{10 * line, 0};
      kernel.AddSymbolElement(
          symbol, SymbolElement::MakeLine(from, from + Point{5000, 5000}, Layer::kComponent, 5));
      if (line % 10 == 0) kernel.AddSymbolPad(symbol, from, {});
    }
    for (auto _ : state) library::EstablishConnectivity(frame, symbol);
  };
  HeadlessSuite suite({.program = "BENCH", .programs = {{"BENCH", measure}}});
  if (const auto failure = suite.TryToPlay("")) state.SkipWithError(failure->c_str());
}

BENCHMARK(ConnectSymbol)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
