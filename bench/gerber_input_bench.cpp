/*
 * Makes a film as Gerber text, gives it to DOSKARI as a file and times the picks that read it.
 * FilmOf sets pads and segments on the same grid, and GerberReadBack answers the questions about
 * the file once, before its loop.
 */
#include <benchmark/benchmark.h>

#include "support/headless_suite.h"

namespace etchwork {
namespace {

std::string FilmOf(int pads, int segments) {
  // Rows of 200 places, 50 apart: index 401 becomes "X50Y100".
  const auto place = [](int index) {
    return "X" + std::to_string(index % 200 * 50) + "Y" + std::to_string(index / 200 * 50);
  };
  std::string film = "D21*\r\n";
  for (int pad = 0; pad < pads; ++pad) film += place(pad) + "D03*\r\n";
  film += "D12*\r\n";
  for (int segment = 0; segment < segments; ++segment) {
    // D02 moves to the start and D01 draws to the same column one row on, so each segment is 50
    // long.
    film += place(segment) + "D02*\r\n" + place(segment + 200) + "D01*\r\n";
  }
  return film + "M02*\r\n";
}

// From a Gerber file to the artwork in the view. Target: under 0.2 s for 16,000 pads and 30,000
// segments, growing in proportion.
void GerberReadBack(benchmark::State& state) {
  const int pads = static_cast<int>(state.range(0));
  // Keeps the proportion of the target: 16,000 pads go with 30,000 segments, 4,000 with 7,500.
  HeadlessSuite suite(
      {.program = "DOSKARI", .files = {{"C:\\DATA\\FILM.GBR", FilmOf(pads, pads * 15 / 8)}}});
  const auto play = [&](std::string_view script) {
    if (const auto failure = suite.TryToPlay(script)) state.SkipWithError(failure->c_str());
  };
  play("pick 2 17\n field \"FILM\"\n field \"YES\"\n pick 0 11\n pick 8 1");

  for (auto _ : state) play("pick 0 11\n pick 7 2\n pick 8 1\n pick 0 8");
}
BENCHMARK(GerberReadBack)->Arg(4000)->Arg(16000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
