/*
 * Plays KESTRUN's menus and times them, with the making of each board kept off the clock. RouteAll
 * routes boards made from a plan and is registered by macros. RouteBoard takes finished boards,
 * has JudgeBoard examine the result, and is registered by a function that runs before main,
 * because its list of boards is known only then.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "support/board_judge.h"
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
    // The count comes from the menu's own caption. std::stoi throws if there is no number in it,
    // so the item must be showing its count by now.
    state.counters["unrouted"] = std::stoi(suite.kernel().GetCaption(kUnrouted));
    state.counters["vias"] = suite.kernel().CountVias();
  }
}

// Targets: under 0.3 s for the first and under 10 s for the second.
constexpr CrowdedBoard kSmall{.size = {4000, 4000}, .connections = 180, .reach = 2000};
// About as crowded as the small one: 11.9 connections to a million square units against 11.25, so
// mainly the size differs.
constexpr CrowdedBoard kLarge{.size = {14000, 12000}, .connections = 2000, .reach = 2000};
BENCHMARK_CAPTURE(RouteAll, 180_connections, kSmall)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RouteAll, 2000_connections, kLarge)->UseRealTime()->Unit(benchmark::kMillisecond);

// Boards of C:\DATA\ and, by their Linux paths in ETCHWORK_BENCH_BOARDS (split by ':'), boards
// from elsewhere. Each runs the default strategy, as a user would on a placed board.
void RouteBoard(benchmark::State& state, const SuiteSetup& setup, std::string_view script) {
  for (auto _ : state) {
    state.PauseTiming();
    // A copy of the setup starts every pass with the board unrouted.
    HeadlessSuite suite(setup);
    state.ResumeTiming();

    if (const auto failure = suite.TryToPlay(script)) {
      state.SkipWithError(failure->c_str());
      break;
    }
    state.PauseTiming();
    // Judging the board is no part of routing, so the clock stands still until the counters are
    // set.
    const Verdict verdict = JudgeBoard(suite.kernel());
    state.counters["connections"] = std::stoi(suite.kernel().GetCaption({5, 15}));
    state.counters["unrouted"] = std::stoi(suite.kernel().GetCaption({5, 9}));
    // Counted by the judge on the board itself, whereas "unrouted" is what the router shows; the
    // two can be compared.
    state.counters["open"] = verdict.open_connections;
    state.counters["faults"] = static_cast<double>(verdict.faults.size());
    state.counters["vias"] = suite.kernel().CountVias();
    state.counters["least_gap"] = verdict.least_gap;
    state.ResumeTiming();
  }
}

// Returns the bytes unchanged, line ends included, and an empty string if the file can't be
// opened.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The value is never read. Its initialiser is what matters, as it registers the benchmarks before
// main looks for them.
[[maybe_unused]] const bool kBoardsRegistered = [] {
  const auto add = [](const std::string& name, const SuiteSetup& setup) {
    constexpr std::pair<std::string_view, std::string_view> kRuns[] = {
        {"route_all", "pick 0 15"},
        {"default_strategy", "pick 7 12\npick 7 16"},
        {"strategy_restart_rework",
         "pick 7 12\npick 7 16\npick 7 1\npick 1 1\npick 4 9\npick 29 12\npick 0 9\npick 0 6"}};
    for (const auto& [run, script] : kRuns) {
      // The library keeps a copy of `setup`, which may therefore be a temporary. `script` is only
      // a view, but of a literal that lasts as long as the program.
      benchmark::RegisterBenchmark(("RouteBoard/" + name + "/" + std::string(run)).c_str(),
                                   RouteBoard, setup, script)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
  };
  add("DEMO", {.board = "DEMO.ALA", .program = "KESTRUN"});
  // Null when the variable isn't set; the empty list then leaves DEMO alone.
  const char* paths = std::getenv("ETCHWORK_BENCH_BOARDS");
  std::istringstream list(paths ? paths : "");
  for (std::string path; std::getline(list, path, ':');) {
    // Skips the gaps that a doubled or leading ':' makes.
    if (path.empty()) continue;
    // The name is the file's without directory or extension, so "/tmp/BIG.ALA" runs as
    // "RouteBoard/BIG/route_all". The file is read here, at the start, whichever benchmarks are
    // then chosen.
    add(std::filesystem::path(path).stem().string(),
        {.board_text = ReadWhole(path), .program = "KESTRUN"});
  }
  return true;
}();

}  // namespace
}  // namespace etchwork
