// The check processor from its files to its report: on a clean layer, where the argument is the
// number of pads, with two segments for three of them (30,000 fill the processor's memory); and on
// copper heaped on one spot, of one net, of two in turn, or each item of its own.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

// The report is complete and holds `error_count` errors.
void Check(benchmark::State& state, const LayerCopper& copper, std::size_t error_count) {
  const TemporaryDirectory directory;
  const std::string path = directory.path().string();
  std::vector<std::string> words{"E=" + path + "/errors", "GP=8", "GX=8", "GT=8"};
  // A file that is named needs a block of its own, even when it is empty.
  if (!copper.pads.empty()) {
    directory.Write("pads", PackPads(copper.pads));
    words.push_back("P=" + path + "/pads");
  }
  if (!copper.traces.empty()) {
    directory.Write("traces", PackTraces(copper.traces));
    words.push_back("T=" + path + "/traces");
  }

  LinuxFiles files;
  for (auto _ : state) CheckMain(files, words);
  const CheckReport report = UnpackReport(directory.Read("errors"));
  if (report.status != CheckStatus::kComplete || report.errors.size() != error_count) {
    state.SkipWithError("wrong report");
  }
}

void CheckCleanLayer(benchmark::State& state) {
  Check(state, CleanLayer(static_cast<int>(state.range(0))), 0);
}

// 60,000 pads, or 40,000 traces: each as many as the processor's memory takes.
LayerCopper HeapedCopper(bool traces, int nets) {
  LayerCopper copper;
  for (int index = 0; index < (traces ? 40'000 : 60'000); ++index) {
    const int net = 1 + index % nets;
    if (traces) {
      copper.traces.push_back({12, net, {{100, 100}, {400, 100}}});
    } else {
      copper.pads.push_back({62, net, {100, 100}});
    }
  }
  return copper;
}

void CheckHeapedCopper(benchmark::State& state) {
  // Items of several nets meet in one spot only.
  const int nets = static_cast<int>(state.range(1));
  Check(state, HeapedCopper(state.range(0) != 0, nets), nets > 1 ? 1 : 0);
}

BENCHMARK(CheckCleanLayer)->Arg(7'500)->Arg(30'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CheckHeapedCopper)
    ->ArgsProduct({{0, 1}, {1, 2, 60'000}})
    ->ArgNames({"traces", "nets"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork::check
