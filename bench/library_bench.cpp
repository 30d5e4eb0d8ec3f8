/*
 * Fills one suite with the same symbols twice, in the kernel and as library files, and times the
 * scripts that list them in RAVOTS. All passes share that suite, so each script has to find its
 * way back to where it began.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "support/headless_suite.h"

namespace etchwork {
namespace {

constexpr int kSymbols = 2000;

// Target for each list: 2,000 symbols in under 0.1 s.
void LibraryList(benchmark::State& state, std::string_view script) {
  HeadlessSuite suite({.program = "RAVOTS"});
  for (int number = 0; number < kSymbols; ++number) {
    const std::string name = "S" + std::to_string(number);
    suite.kernel().AddSymbolPad(*suite.kernel().CreateSymbol(name), {}, {.hole = 32});
    // The file's name and its N line both carry the symbol's name.
    suite.Write("C:\\LIB\\" + name + ".LAY", "MARK75\r\nN " + name + "\r\nEND\r\n");
  }

  for (auto _ : state) {
    if (const auto failure = suite.TryToPlay(script)) state.SkipWithError(failure->c_str());
  }
}
BENCHMARK_CAPTURE(LibraryList, display, "pick 2 11\n pick 11 1")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LibraryList, files, "pick 3 11\n key Enter\n pick 7 1")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Closes the report and waits for RAVOTS, so that the next pass can pick again.
BENCHMARK_CAPTURE(LibraryList, report,
                  "pick 1 16\n expect \"S0\"\n key Esc\n expect program RAVOTS")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
