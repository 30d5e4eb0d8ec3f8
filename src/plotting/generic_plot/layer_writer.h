// Writes one layer of the board into an open generic plot file.
#pragma once

#include <string>

#include "kernel/kernel.h"
#include "postprocess/frame/plot_run.h"

namespace etchwork::plotting::generic {

struct LayerOrder {
  Layer layer{};
  NetId reference_net;
  Box drawing;
  std::string file_name;  // For the progress notes.
};

// The vector driver must be loaded. This leaves the view and the layers as the driver needs them.
void WriteLayer(Kernel& kernel, postprocess::PlotRun& run, const LayerOrder& order);

}  // namespace etchwork::plotting::generic
