// Importing an alias list that fills more than one alias file, from the program's start.

#include <benchmark/benchmark.h>

#include <string>

#include "support/headless_suite.h"

namespace etchwork {
namespace {

void ImportAliases(benchmark::State& state) {
  std::string list;
  for (int number = 0; number < state.range(); ++number) {
    if (number % 50 == 0) list += "*P" + std::to_string(number) + "\r\n";
    list += "A" + std::to_string(number) + "\r\n";
  }

  for (auto _ : state) {
    state.PauseTiming();
    HeadlessSuite suite({.program = "CRUVENTO", .files = {{"C:\\IN.TXT", list}}});
    state.ResumeTiming();
    const auto failure = suite.TryToPlay("field 8\n type \"IN.TXT\"\n expect \"Rejected:  0\"");
    if (failure) return state.SkipWithError(failure->c_str());
  }
}

BENCHMARK(ImportAliases)->Arg(4100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace etchwork
