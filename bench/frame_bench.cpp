#include <benchmark/benchmark.h>

#include "host/screen/painting/painter.h"
#include "host/services/screen_capture.h"
#include "support/dense_board.h"
#include "support/test_kernel.h"

namespace etchwork::host {
namespace {

constexpr int kWholeBoardZoom = 60;

void ShowDenseBoard(Kernel& kernel) {
  BuildDenseBoard(kernel);
  kernel.SetGraphicsMode(true);
  kernel.SetView({}, kWholeBoardZoom);
}

// What the window does for each frame.
void PaintFrame(Painter& painter, const KernelState& state) {
  painter.SetViewContents(CaptureView(state));
  painter.Paint(CaptureFrame(state));
}

// Target: under 150 ms.
void WholeFrame(benchmark::State& state) {
  TestKernel kernel;
  ShowDenseBoard(kernel);
  Painter painter;
  int step = 0;
  for (auto _ : state) {
    kernel.SetView({++step % 2, 0}, kWholeBoardZoom);
    PaintFrame(painter, kernel.state);
  }
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond);

// It includes finding out that the board is as it was. Target: under 20 ms.
void FrameWithNewOverlay(benchmark::State& state) {
  TestKernel kernel;
  ShowDenseBoard(kernel);
  Painter painter;
  PaintFrame(painter, kernel.state);
  int step = 0;
  for (auto _ : state) {
    kernel.PollEvent();
    kernel.DrawLine({}, {++step, 5000});
    PaintFrame(painter, kernel.state);
  }
}
BENCHMARK(FrameWithNewOverlay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace etchwork::host
