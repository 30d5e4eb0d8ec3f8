#include <benchmark/benchmark.h>

#include "support/board_maker.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

// From the router's start until "Route all" is done.
void RouteAll(benchmark::State& state, const CrowdedBoard& plan) {
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessSuite suite({.program = "KESTRUN"});
    MakeCrowdedBoard(suite.kernel(), plan);
    state.ResumeTiming();

    if (const auto failure = suite.TryToPlay("pick \"Route all\"")) {
      state.SkipWithError(failure->c_str());
      break;
    }
    constexpr MenuItem kUnrouted{5, 9};
    state.counters["unrouted"] = std::stoi(suite.kernel().GetCaption(kUnrouted));
    state.counters["vias"] = suite.kernel().CountVias();
  }
}

// Targets: under 0.3 s for the first and under 10 s for the second.
constexpr CrowdedBoard kSmall{.size = {4000, 4000}, .connections = 180, .reach = 2000};
constexpr CrowdedBoard kLarge{.size = {14000, 12000}, .connections = 2000, .reach = 2000};
BENCHMARK_CAPTURE(RouteAll, 180_connections, kSmall)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RouteAll, 2000_connections, kLarge)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
