// The trace editor on a board of 1,000 components and 30,000 segments, each command from its click
// to its end.

#include <benchmark/benchmark.h>

#include <string>

#include "support/dense_board.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

constexpr char kEmptyBoard[] =
    "000,L3,BIG,I,I,B,0,0,10,10\n400,1,MAINPAGE,0,0,0,0,0,0,10,10\n401,0,0\n401,10,10\n999\n";

std::string Click(Point at) {
  return "click " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
}

// Plays one script over and over on a single board. The script is made once, after the board is
// built, because it may ask the kernel for places on it. Nothing is reset between passes, so a
// script has to leave the program where the same script can start again.
template <typename Script>
void Repeat(benchmark::State& state, Script make_script) {
  HeadlessSuite suite({.board_text = kEmptyBoard});
  BuildDenseBoard(suite.kernel());
  // Played once before the timed loop, so its cost is not measured. If it fails, the loop plays
  // nothing and the failure is reported at the end.
  auto failure = suite.TryToPlay("pick 28 15\n pick 50 13\n click 0 0\n view");
  const std::string script = make_script(suite.kernel());
  for (auto _ : state) {
    if (!failure) failure = suite.TryToPlay(script);
  }
  if (failure) state.SkipWithError(failure->c_str());
}

void PickAndShowNet(benchmark::State& state) {
  Repeat(state, [](Kernel& kernel) {
    // The place comes from the kernel, so the click follows the dense board if its layout changes,
    // as long as trace 3000 exists.
    return "pick 80 15\n" + Click(kernel.NextTracePoint(TraceId(3000), 3)->at) + "expect \"In - \"";
  });
}

// The clean-up of a net with a pin on every component.
void DrawInSupplyNet(benchmark::State& state) {
  Repeat(state, [](Kernel& kernel) {
    const Point pin = kernel.GetComponentPin({ComponentId(500), kDenseBoardPins})->at;
    // The second click lies 100 further along y than the pin.
    return "pick 80 14\n" + Click(pin) + "expect \"Assign\"\n key Space\n" +
           Click(pin + Point{0, 100}) + "key F10\n expect \"COMPLETED\"";
  });
}

void TestAllNets(benchmark::State& state) {
  Repeat(state, [](Kernel&) { return "pick 86 4\n expect \"All Nets OK\""; });
}

BENCHMARK(PickAndShowNet)->Unit(benchmark::kMillisecond);
// Each pass draws on the board that the last one left, so the fixed count also bounds how much can
// pile up.
BENCHMARK(DrawInSupplyNet)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(TestAllNets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
