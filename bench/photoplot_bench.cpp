#include <benchmark/benchmark.h>

#include "modules/aperture_file.h"
#include "support/dense_board.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

// From the command to its end: the aperture check and one Gerber file. Every segment is put on the
// plotted layer. Target: under 0.2 s for 16,000 pads and 30,000 segments, growing in proportion.
void GerberFile(benchmark::State& state) {
  HeadlessSuite suite({.program = "HOLBRIK"});
  Kernel& kernel = suite.kernel();
  BuildDenseBoard(kernel, static_cast<int>(state.range(0)));
  for (const Trace& trace : kernel.Traces()) {
    for (const StoredPoint& point : kernel.StoredPoints(trace.id)) {
      kernel.SetSegmentStyle(trace.id, point.index, Layer::kComponent, point.width);
    }
  }
  ApertureTable apertures{};
  for (int size = 1; size <= kLargestAperture; ++size) {
    apertures[size] = {size + 10, size + 300, size + 600};
  }
  SetApertureTable(kernel, apertures);

  const auto play = [&](std::string_view script) {
    if (const auto failure = suite.TryToPlay(script)) state.SkipWithError(failure->c_str());
  };
  play("pick 24 12\n pick 23 10\n pick 2 7\n pick 2 1\n pick 40 16\n pick 102 15\n pick 102 1");
  play("pick 40 1");

  for (auto _ : state) {
    // A new start of BRELVAN forgets the result of the aperture check.
    play("pick 23 10\n pick 40 1\n pick 18 7\n pick 7 2\n pick 8 1");
  }
}
BENCHMARK(GerberFile)
    ->Arg(kDenseBoardComponents / 4)
    ->Arg(kDenseBoardComponents)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
