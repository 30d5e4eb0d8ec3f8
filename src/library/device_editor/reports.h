// What the editor tells about devices, on the text screen and on paper.
#pragma once

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

void ListDeviceDescription(DeviceEditor& editor);
void ShowOneUsage(DeviceEditor& editor);

// Of the device that is being edited.
void ListGroups(DeviceEditor& editor);
void PrintHardCopy(DeviceEditor& editor);

}  // namespace etchwork::library::tanfel
