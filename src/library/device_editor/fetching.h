// The ways in which a device gets into the drawing: made anew, from the database, or from a file.
#pragma once

#include <optional>
#include <string>

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

void CreateDevice(DeviceEditor& editor);
void EditDatabaseDevice(DeviceEditor& editor);
void EditNamedFile(DeviceEditor& editor);
void EditSelectedFile(DeviceEditor& editor);

// Goes on to edit it, or tells the user why not.
void EditDevice(DeviceEditor& editor, DeviceId device);

// Makes the file the scratch device, or tells the user why not.
[[nodiscard]] bool FetchDeviceFile(DeviceEditor& editor, const std::string& directory,
                                   const std::string& name);

// The same for a device of the database.
std::optional<Device> FindDatabaseDevice(DeviceEditor& editor, const std::string& name);

}  // namespace etchwork::library::tanfel
