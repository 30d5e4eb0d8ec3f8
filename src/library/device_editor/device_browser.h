// Looking through the device files or the aliases, one drawing at a time. F1 loads the one on view
// into the database.
#pragma once

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

void BrowseDeviceFiles(DeviceEditor& editor);
void BrowseAliases(DeviceEditor& editor);

}  // namespace etchwork::library::tanfel
