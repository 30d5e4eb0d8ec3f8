// Loading and saving a board as text, from KORBELIN's menu. The argument is the number of records.

#include <benchmark/benchmark.h>

#include <string>

#include "support/headless_suite.h"

namespace etchwork {
namespace {

// Traces of nine points each.
std::string BoardOfRecords(int count) {
  // Only the records between this head and the closing 999 depend on `count`.
  std::string text =
      "000,L3,BIG,I,I,B,0,0,10,10\n400,1,MAINPAGE,0,0,0,0,0,0,10,10\n401,0,0\n401,10,10\n";
  for (int record = 0; record < count; ++record) {
    // Every tenth record, from 0 on, opens a trace and the nine after it are its points: record 10
    // gives "700,2,...". The remainder is taken before the division, so the second number of a
    // point stays below 9.973 and record 9974 starts again at 0.001.
    text += record % 10 == 0
                ? "700," + std::to_string(record / 10 + 1) + ",0,1,0\n"
                : "701,1,2,.013," + std::to_string(record % 9973 / 1000.0) + ",1.250\n";
  }
  return text + "999\n";
}

void Repeat(benchmark::State& state, std::string_view script) {
  const std::string board = BoardOfRecords(static_cast<int>(state.range(0)));
  // The board in memory and the file to load hold the same text. One suite serves all passes, so a
  // script must end where its first pick works again.
  HeadlessSuite suite({.board_text = board, .files = {{"C:\\DATA\\BIG.ALA", board}}});
  for (auto _ : state) {
    if (const auto failure = suite.TryToPlay(script)) return state.SkipWithError(failure->c_str());
  }
}

void LoadAsciiDatabase(benchmark::State& state) {
  Repeat(state, R"(
    pick "ASCII file"
    pick "Load"
    field "BIG"
    field "YES"
    expect "Load Completed"
  )");
}

void SaveAsciiDatabase(benchmark::State& state) {
  Repeat(state, R"(
    pick "ASCII file"
    pick "Save"
    pick "Yes"
    expect "Save Completed"
    pick "To LAYOUT"
  )");
}

BENCHMARK(LoadAsciiDatabase)
    ->Arg(25'000)
    ->Arg(100'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAsciiDatabase)
    ->Arg(25'000)
    ->Arg(100'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
