// What one typed call costs, by value and by reference. A slot read must stay under 100 ns.
#include <benchmark/benchmark.h>

#include "support/test_kernel.h"

namespace etchwork {
namespace {

void ReadSlotElement(benchmark::State& state, Convention convention) {
  TestKernel kernel(convention);
  int index = 0;
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(kernel.GetSlotElement(kTraceWidthSlot, index + 1));
    index = (index + 1) % kTraceWidthCount;
  }
}

BENCHMARK_CAPTURE(ReadSlotElement, by_value, Convention::kByValue);
BENCHMARK_CAPTURE(ReadSlotElement, by_reference, Convention::kByReference);

}  // namespace
}  // namespace etchwork
