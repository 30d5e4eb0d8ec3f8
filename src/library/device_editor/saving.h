// From the drawing back to a device, in a file or in the database.
#pragma once

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

void SaveToFile(DeviceEditor& editor);
void SaveInDatabase(DeviceEditor& editor);

// Warns when components of the board use the device.
[[nodiscard]] bool ConfirmOverwrite(DeviceEditor& editor, const Device& device);

// The newcomer takes over the id of `old`, and with that its components.
void ReplaceDevice(Kernel& kernel, DeviceId old, DeviceId newcomer);

}  // namespace etchwork::library::tanfel
