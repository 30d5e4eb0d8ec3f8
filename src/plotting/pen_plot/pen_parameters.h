// What is plotted with which pen: the settings of "PLOTT.PRM", which hold for every board.
#pragma once

#include <array>

#include "modules/frame.h"
#include "postprocess/frame/batch_request.h"

namespace etchwork::plotting {

struct PenParameters {
  std::array<postprocess::PenChoice, kLayerCount> layers;
  postprocess::PenChoice outline;
  postprocess::PenChoice entries;  // The marks of the components' pads.
  postprocess::PenChoice vias;
  postprocess::OutputChannel channel = postprocess::OutputChannel::kDiskFile;

  postprocess::PenChoice& Of(Layer layer) { return layers[LayerNumber(layer)]; }
  const postprocess::PenChoice& Of(Layer layer) const { return layers[LayerNumber(layer)]; }
};

// A file that cannot be read gives the defaults, and is written anew with them.
PenParameters ReadPenParameters(Frame& frame);
void WritePenParameters(Frame& frame, const PenParameters& parameters);

// The plotter takes a layer's colour for the number of its pen.
void ColourLayersByPen(Kernel& kernel, const PenParameters& parameters);

}  // namespace etchwork::plotting
