/*
 * Times NAVISKET while it routes a crowded board that is made anew, off the clock, for every pass.
 * The results are read from the message line that the router leaves, so they must be fetched
 * before the suite goes.
 */
#include <benchmark/benchmark.h>

#include <regex>
#include <string>

#include "support/board_maker.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

// Finds the number after `name`, so "ROUTED 172" gives 172. A line without it gives -1, which
// can't be mistaken for a count of 0. `name` is used as a pattern, not as plain text.
int CountIn(const std::string& line, const std::string& name) {
  std::smatch match;
  if (!std::regex_search(line, match, std::regex(name + " ([0-9]+)"))) return -1;
  return std::stoi(match[1]);
}

// From the grid router's start until "Route all" is done. Target: under 0.5 s.
void GridRouteAll(benchmark::State& state, const CrowdedBoard& plan) {
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessSuite suite({.program = "NAVISKET"});
    MakeCrowdedBoard(suite.kernel(), plan);
    state.ResumeTiming();

    if (const auto failure = suite.TryToPlay("pick 0 16")) {
      state.SkipWithError(failure->c_str());
      break;
    }
    state.counters["routed"] = CountIn(suite.MessageLine(), "ROUTED");
    state.counters["failed"] = CountIn(suite.MessageLine(), "FAILED");
    state.counters["vias"] = suite.kernel().CountVias();
  }
}

constexpr CrowdedBoard kBoard{.size = {4000, 4000}, .connections = 180, .reach = 2000};
BENCHMARK_CAPTURE(GridRouteAll, 180_connections, kBoard)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
