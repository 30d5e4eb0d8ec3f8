// Brings a plot driver and an output device into the kernel, and waits for the machine at a port.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "postprocess/frame/plot_target.h"

namespace etchwork::postprocess {

// Of the pen plotter that is configured.
struct DeviceParameters {
  std::string driver;                    // Without ".BIN".
  std::optional<SerialSettings> serial;  // None unless its parameter file says serial.
};

DeviceParameters ReadDeviceParameters(Frame& frame);

// Both tell the user which module is missing. A photoplot has a driver of its own and does not look
// at `device`.
[[nodiscard]] bool LoadPlotModules(Frame& frame, const PlotTarget& target,
                                   const DeviceParameters& device);
[[nodiscard]] bool LoadOutputDevice(Frame& frame, OutputChannel channel);

// Only a function-key trap ends these two before the port answers.
void WaitPlotterReady(Frame& frame, std::string_view request);
void WaitPhotoplotterNotReady(Frame& frame);

}  // namespace etchwork::postprocess
