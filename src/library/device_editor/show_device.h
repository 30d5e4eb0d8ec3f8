// From a device of the kernel to its drawing.
#pragma once

#include <optional>
#include <string>

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

enum class GroupNames { kNumbers, kSymbols };

// Builds the drawing and takes over the working values. Gives the last warning about pins that did
// not fit their symbols and were left out, which is empty when all did. A failure, of which the
// user is told, gives nothing and leaves no drawing.
std::optional<std::string> ShowDeviceDrawing(DeviceEditor& editor, DeviceId device,
                                             GroupNames names);

}  // namespace etchwork::library::tanfel
