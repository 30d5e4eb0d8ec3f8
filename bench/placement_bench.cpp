/*
 * Times one automatic placement on a dense board, with either of two placers reached from
 * MURDANE1. Each pass builds its board and opens the placer off the clock, since a placement
 * changes the board that the next pass would start from.
 */
#include <benchmark/benchmark.h>

#include "support/board_maker.h"
#include "support/dense_board.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

constexpr std::string_view kOpenMurdane3 = "pick 0 15";
// Begins with the pick that opens the other placer and goes on from there.
constexpr std::string_view kOpenMurdane2 = "pick 0 15\npick 0 1\npick 0 1\npick 29 14";

// One run on the default grid, with the largest board there can be.
void AutoPlace(benchmark::State& state, std::string_view open_placer) {
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessSuite suite({.program = "MURDANE1"});
    BuildDenseBoard(suite.kernel(), static_cast<int>(state.range()));
    BoardMaker(suite.kernel()).SetOutline(kBoardArea);
    auto failure = suite.TryToPlay(open_placer);
    state.ResumeTiming();

    // Waiting for the message puts the whole run on the clock and makes an unfinished one fail.
    if (!failure) failure = suite.TryToPlay("pick 0 12\nexpect \"Placement is completed\"");
    if (failure) {
      state.SkipWithError(failure->c_str());
      break;
    }
  }
}

// Target: 200 components in under 1 s.
void BoardSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(200)->Arg(500)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(AutoPlace, MURDANE3, kOpenMurdane3)->Apply(BoardSizes);
BENCHMARK_CAPTURE(AutoPlace, MURDANE2, kOpenMurdane2)->Apply(BoardSizes);

}  // namespace
}  // namespace etchwork
