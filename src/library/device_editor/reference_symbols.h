// Getting the footprint and the symbols of the groups from the libraries on disk. Each of these
// tells the user when it fails.
#pragma once

#include <string>

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

// It becomes the scratch symbol. After a failure the one before is still there.
[[nodiscard]] bool LoadLayoutReference(DeviceEditor& editor, const std::string& name);

// Takes the one in memory if there is one.
[[nodiscard]] bool LoadGroupSymbol(DeviceEditor& editor, const std::string& name);

// Ask for the name first. The second gives it, or an empty one.
bool AskLayoutReference(DeviceEditor& editor);
std::string AskGroupSymbol(DeviceEditor& editor);

}  // namespace etchwork::library::tanfel
