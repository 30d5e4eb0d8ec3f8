// The exports of a board of 1,000 components and 30,000 segments, each from its menu.

#include <benchmark/benchmark.h>

#include <string_view>

#include "support/dense_board.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

// Each component gets a device of eight gates with two pins.
void AddDevices(Kernel& kernel) {
  const DeviceId device = *kernel.CreateDevice("BUFFER8");
  kernel.SetLayoutElement(device, "DIP16");
  // Pads go in pairs: 1 and 2 to the first group, 15 and 16 to the eighth. The bound keeps `pad +
  // 1` on the package as long as the number of pins is even.
  for (int pad = 1; pad < kDenseBoardPins; pad += 2) {
    const int group = *kernel.AddDeviceGroup(device, "BUFFER");
    kernel.AddDevicePin(device, group, {.pad = pad});
    kernel.AddDevicePin(device, group, {.pad = pad + 1});
  }
  for (const Component& part : kernel.Components()) {
    kernel.SetComponentDevice(part.id, device);
    // One element for each group of the device, so the two loops must agree on half the number of
    // pins.
    for (int group = 0; group < kDenseBoardPins / 2; ++group) {
      kernel.AddSchematicComponentElement(LinkOf(part.id), {});
    }
  }
}

void Export(benchmark::State& state, std::string_view way_there, std::string_view command) {
  for (auto _ : state) {
    state.PauseTiming();
    // Every pass gets a new board and menu, so nothing that an earlier export wrote or chose
    // carries over.
    HeadlessSuite suite({.program = "LAYOUT"});
    BuildDenseBoard(suite.kernel());
    AddDevices(suite.kernel());
    auto failure = suite.TryToPlay(way_there);
    state.ResumeTiming();

    // A failure on the way there is kept until the clock runs again; the command is then left out
    // and that failure reported.
    if (!failure) failure = suite.TryToPlay(command);
    if (failure) return state.SkipWithError(failure->c_str());
  }
}

void Settings(benchmark::internal::Benchmark* run) {
  // The count is fixed because the library would otherwise add passes until the timed part had
  // lasted long enough, and each one builds a whole board off the clock.
  run->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The time runs until the message appears, since the `expect` belongs to the timed command.
constexpr std::string_view kSaveDxf = "pick \"Save\"\nexpect \"Completed\"";

BENCHMARK_CAPTURE(Export, DxfCentreLines, "pick \"DXF export\"", kSaveDxf)->Apply(Settings);
BENCHMARK_CAPTURE(Export, DxfTrueWidths, "pick \"DXF export\"\npick \"True width\"", kSaveDxf)
    ->Apply(Settings);
BENCHMARK_CAPTURE(Export, PickAndPlace, "pick \"Start menu\"\nfield 4\npick \"Pick&place\"",
                  "pick \"Write file\"\nexpect \"Terminated\"")
    ->Apply(Settings);
BENCHMARK_CAPTURE(Export, BackAnnotation, "pick \"Annotate\"", "type \"Y\"\nexpect \"written\"")
    ->Apply(Settings);

}  // namespace
}  // namespace etchwork
