// Adding and removing the groups of a device, and the close view of one. A group is picked by one
// of its entries.
#pragma once

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

void AddGroup(DeviceEditor& editor);
void InsertGroup(DeviceEditor& editor, Point cursor);
void DeleteGroup(DeviceEditor& editor, Point cursor);
void ShowGroupDetail(DeviceEditor& editor, Point cursor);

}  // namespace etchwork::library::tanfel
