// The board database through the typed calls, on a board of 16,000 pads and 30,000 segments.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <random>
#include <string>

#include "host/services/whole_database.h"
#include "support/dense_board.h"
#include "support/test_kernel.h"

namespace etchwork {
namespace {

// SaveBoard writes this file over again in each pass, and OpenBoard writes it once before its loop
// so that there is something to load.
constexpr std::string_view kPath = "C:\\DATA\\DENSE.FLA";
// LookUp draws one number from 1 to this and the questions use it as a trace, net or via id, so
// the board must have that many of each.
constexpr int kRoutedNets = 6 * kDenseBoardComponents;

// Folds any number onto a pin that exists. Ids and pin numbers both start at 1, and the last pin
// of a component is never chosen. With 1,000 components of 16 pins, number 1017 gives component 18
// and pin 13.
PinId PinOf(int number) {
  return {ComponentId(1 + number % kDenseBoardComponents), 1 + number % (kDenseBoardPins - 1)};
}

// Target: under 1 µs each. The objects are asked for in random order.
template <typename Question>
void LookUp(benchmark::State& state, Question ask) {
  TestKernel kernel;
  BuildDenseBoard(kernel);
  // The generator keeps its default seed, so each run asks for the same objects in the same order.
  std::minstd_rand random;
  // The draw is part of the measured time. DoNotOptimize keeps the compiler from dropping a call
  // whose answer nobody reads.
  for (auto _ : state) benchmark::DoNotOptimize(ask(kernel, 1 + random() % kRoutedNets));
}

auto TraceById(Kernel& kernel, int number) { return kernel.GetTrace(TraceId(number)); }
auto PointOnPin(Kernel& kernel, int number) { return kernel.NextTracePoint(TraceId(number), 1); }
auto NetOfPad(Kernel& kernel, int number) { return kernel.FindPadNet(PinOf(number)); }
auto TraceOfNet(Kernel& kernel, int number) { return kernel.FirstNetTrace(NetId(number)); }
auto TraceAtPin(Kernel& kernel, int number) {
  return kernel.FindTraceAt(Anchor::On(PinOf(number)));
}
auto TraceAtVia(Kernel& kernel, int number) {
  return kernel.FindTraceAt(Anchor::On(ViaId(number)));
}
// Making the name is timed along with the search for it.
auto NetByName(Kernel& kernel, int number) { return kernel.FindNet("N" + std::to_string(number)); }
auto ComponentByName(Kernel& kernel, int number) {
  // There are fewer components than numbers drawn, so the number goes through PinOf first: with
  // 1,000 components, 6000 becomes "U1".
  return kernel.FindComponent("U" + std::to_string(PinOf(number).component.number()));
}
// Creating and deleting are timed as a pair. The trace goes away at once, so the board doesn't
// grow from pass to pass.
auto LowestFreeTrace(Kernel& kernel, int) { return kernel.DeleteTrace(*kernel.CreateTrace()); }

BENCHMARK_CAPTURE(LookUp, TraceById, TraceById);
BENCHMARK_CAPTURE(LookUp, PointOnPin, PointOnPin);
BENCHMARK_CAPTURE(LookUp, NetOfPad, NetOfPad);
BENCHMARK_CAPTURE(LookUp, TraceOfNet, TraceOfNet);
BENCHMARK_CAPTURE(LookUp, TraceAtPin, TraceAtPin);
BENCHMARK_CAPTURE(LookUp, TraceAtVia, TraceAtVia);
BENCHMARK_CAPTURE(LookUp, NetByName, NetByName);
BENCHMARK_CAPTURE(LookUp, ComponentByName, ComponentByName);
BENCHMARK_CAPTURE(LookUp, LowestFreeTrace, LowestFreeTrace);

// Target: under 0.2 s each.
void SaveBoard(benchmark::State& state) {
  TestKernel kernel;
  BuildDenseBoard(kernel);
  for (auto _ : state) {
    if (!kernel.SaveDatabase(kPath)) state.SkipWithError("not saved");
  }
}
BENCHMARK(SaveBoard)->UseRealTime()->Unit(benchmark::kMillisecond);

void OpenBoard(benchmark::State& state) {
  TestKernel kernel;
  BuildDenseBoard(kernel);
  kernel.SaveDatabase(kPath);
  for (auto _ : state) {
    // Loads straight into the state behind the kernel, which already holds the same board, so
    // every pass replaces a full board.
    if (!host::LoadDatabase(kernel.state, kPath)) state.SkipWithError("not opened");
  }
}
BENCHMARK(OpenBoard)->UseRealTime()->Unit(benchmark::kMillisecond);

// Visits the pins through their components and the segments through their nets, asking again at
// each level. ToVector makes the kernel deliver a whole list, even though the items aren't looked
// at.
void WalkBoard(Kernel& kernel) {
  for (const Component& part : kernel.Components()) {
    for (const PadRecord& pin : kernel.ComponentPins(part.id)) {
      benchmark::DoNotOptimize(kernel.FindPadNet({part.id, pin.number}));
    }
  }
  for (const Net& net : kernel.Nets()) {
    benchmark::DoNotOptimize(kernel.NetNodes(net.id).ToVector());
    for (const Trace& trace : kernel.NetTraces(net.id)) {
      benchmark::DoNotOptimize(kernel.TraceSegments(trace.id).ToVector());
    }
  }
  benchmark::DoNotOptimize(kernel.Vias().ToVector());
}

// Targets: ten times the size costs at most 15 times as much, and the board under 100 MB.
void BuildAndWalkBoard(benchmark::State& state) {
  TestKernel kernel;
  // Taken once the kernel exists but before there is a board, so the difference is what the board
  // adds. As a double, it also lets the subtraction below go negative without wrapping round.
  const double heap_before = mallinfo2().uordblks;
  for (auto _ : state) {
    // Without this the second pass would build on top of the first board. The clearing counts
    // towards the time.
    kernel.ClearDatabase();
    BuildDenseBoard(kernel, state.range(0));
    WalkBoard(kernel);
  }
  // The last board is still in the kernel here, so its memory is included.
  state.counters["heap"] = mallinfo2().uordblks - heap_before;
}
BENCHMARK(BuildAndWalkBoard)
    ->Arg(kDenseBoardComponents / 10)
    ->Arg(kDenseBoardComponents)
    ->Unit(benchmark::kMillisecond);

// All steps for a net of 1,000 nodes.
void SpanSupplyNet(benchmark::State& state) {
  TestKernel kernel;
  BuildDenseBoard(kernel);
  const NetId ground = kernel.FindNet("SPL0")->id;
  for (auto _ : state) {
    // Starts the walk over the net afresh. The loop below uses it up, so without this call later
    // passes would have nothing left to step through.
    kernel.BeginNetTree(ground);
    while (kernel.NextTreeConnection()) continue;
  }
}
BENCHMARK(SpanSupplyNet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
