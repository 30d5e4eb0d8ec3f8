// The lists on the text screen from which a device is picked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

// Among the files of the device directory, for as long as `use` gives true. Ends in the main menu.
void SelectDeviceFile(DeviceEditor& editor, std::string_view action,
                      const std::function<bool(const std::string& name)>& use);

// Leaves the text screen on.
std::optional<std::string> PickDatabaseDevice(Frame& frame, std::string_view title);

}  // namespace etchwork::library::tanfel
