// The check processor on a clean layer, from its files to its report. The argument is the number of
// pads; there are two segments for three of them. 30,000 fill the processor's memory.

#include <benchmark/benchmark.h>

#include "check/check_records.h"
#include "check/processor/bofriman.h"
#include "platform/linux_files.h"
#include "support/temporary_directory.h"

namespace etchwork::check {
namespace {

// Pads every 100 mils, with a trace between the rows that passes close by several of them.
LayerCopper CleanLayer(int pad_count) {
  constexpr int kColumns = 200;
  LayerCopper copper;
  for (int index = 0; index < pad_count; ++index) {
    const int row = index / kColumns;
    const Point at = Point{index % kColumns, row} * 100;
    copper.pads.push_back({index % 2 == 0 ? 62 : -62, 1 + index, at});
    if (index % 3 == 0) continue;
    copper.traces.push_back({12, -1 - row, {at + Point{0, 50}, at + Point{300, 50}}});
  }
  return copper;
}

void CheckCleanLayer(benchmark::State& state) {
  const LayerCopper copper = CleanLayer(static_cast<int>(state.range(0)));
  const TemporaryDirectory directory;
  directory.Write("pads", PackPads(copper.pads));
  directory.Write("traces", PackTraces(copper.traces));
  const std::string path = directory.path().string();

  LinuxFiles files;
  for (auto _ : state) {
    CheckMain(files, {"P=" + path + "/pads", "T=" + path + "/traces", "E=" + path + "/errors",
                      "GP=8", "GX=8", "GT=8"});
  }
  if (UnpackReport(directory.Read("errors")) != CheckReport{}) state.SkipWithError("not clean");
}

BENCHMARK(CheckCleanLayer)->Arg(7'500)->Arg(30'000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork::check
