#include <benchmark/benchmark.h>

#include "support/run_tool.h"
#include "support/temporary_directory.h"

namespace etchwork {
namespace {

// The real program, from exec to its first wait and out again. Target: under 50 ms.
void StartToFirstWait(benchmark::State& state) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("etchwork");
  const TemporaryDirectory home;
  for (auto _ : state) {
    const ToolRun run =
        RunTool({program, "--home", home.path(), "--script", "-"}, "expect program JOVANTIK");
    if (run.status != 0) state.SkipWithError(run.errors.c_str());
  }
}
BENCHMARK(StartToFirstWait)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
