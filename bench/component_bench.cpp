// The component editor and the wirelist import on a board of 1,000 components and 30,000 segments.

#include <benchmark/benchmark.h>

#include <string>

#include "modules/integrity.h"
#include "support/dense_board.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

constexpr char kBareBoard[] =
    "000,L3,BIG,I,I,B,0,0,10,10\n400,1,MAINPAGE,0,0,0,0,0,0,10,10\n401,0,0\n401,10,10\n999\n";

// Every component as a one-gate device of the shipped library, with the nets that the board has.
std::string WirelistOfBoard(Kernel& kernel) {
  std::string text = "(COMP\n";
  for (const Component& part : kernel.Components()) {
    text += part.name + ",74HC4040,A,G" + part.name + "\n";
  }
  text += ")\n(NODE\n";
  for (const Net& net : kernel.Nets()) {
    text += "(" + net.name + "\n";
    for (const NetNode& node : kernel.NetNodes(net.id)) {
      text += kernel.GetComponent(node.pin.component)->name + "," +
              std::to_string(node.pin.number) + "\n";
    }
    text += ")\n";
  }
  return text + ")\n)\n";
}

// Onto an empty board with argument 0, over the routed one with 1.
void ImportWirelist(benchmark::State& state) {
  HeadlessSuite routed({.board_text = kBareBoard});
  BuildDenseBoard(routed.kernel());
  HeadlessSuite empty({.board_text = kBareBoard});
  HeadlessSuite& suite = state.range(0) == 0 ? empty : routed;
  suite.Write("C:\\DATA\\BIG.WRL", WirelistOfBoard(routed.kernel()));
  WriteIntegrityWord(suite.kernel(), kSchematicChanged);

  for (auto _ : state) {
    const auto failure = suite.TryToPlay("pick 0 7\n field \"YES\"\n expect program LAYOUT");
    if (failure) state.SkipWithError(failure->c_str());
  }
}

void PickAndPutDownComponent(benchmark::State& state) {
  HeadlessSuite suite({.board_text = kBareBoard});
  BuildDenseBoard(suite.kernel());
  auto failure = suite.TryToPlay("pick 28 14\n pick 70 13");
  for (auto _ : state) {
    const Point pin = suite.kernel().GetComponentPin({ComponentId(500), 1})->at;
    const std::string click = "click " + std::to_string(pin.x) + " " + std::to_string(pin.y) + "\n";
    if (!failure) failure = suite.TryToPlay(click + "expect \"ROTATION\"\n" + click);
  }
  if (failure) state.SkipWithError(failure->c_str());
}

BENCHMARK(ImportWirelist)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PickAndPutDownComponent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork
