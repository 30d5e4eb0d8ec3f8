#include <benchmark/benchmark.h>

#include "support/dense_board.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

constexpr char kChooseCopperLayers[] =
    "pick 10 12\n pick 0 17\n pick 101 17\n pick 101 15\n pick 101 4\n pick 101 1\n";
constexpr char kGenerate[] = "pick 0 7\n pick 7 2\n expect \"Created files:  2\"\n pick 8 1\n";

void Measure(benchmark::State& state, const std::string& preparation, std::string_view script) {
  HeadlessSuite suite({.program = "WISTAMER"});
  BuildDenseBoard(suite.kernel());
  auto failure = suite.TryToPlay(kChooseCopperLayers + preparation);
  for (auto _ : state) {
    if (!failure) failure = suite.TryToPlay(script);
  }
  if (failure) state.SkipWithError(failure->c_str());
}

// Two files, each with 16,000 pads, that share 30,000 segments. Target: under 0.3 s.
void GenericPlotFiles(benchmark::State& state) { Measure(state, "", kGenerate); }
BENCHMARK(GenericPlotFiles)->UseRealTime()->Unit(benchmark::kMillisecond);

// One of them at full size: 28 by 25 inches, in four strips.
void PrintedAirgapArtwork(benchmark::State& state) {
  Measure(state,
          std::string(kGenerate) + "pick 0 1\n pick 10 9\n pick 102 15\n pick 21 14\n pick 4 11",
          "pick 20 10\n pick 8 1");
}
BENCHMARK(PrintedAirgapArtwork)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
