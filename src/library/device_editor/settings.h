// The commands that ask for a working value or a directory.
#pragma once

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

void TypeDeviceName(DeviceEditor& editor);
void TypePrefix(DeviceEditor& editor);
void TypeLayoutReference(DeviceEditor& editor);
void TypeGroupCount(DeviceEditor& editor);
void TypeGroupSymbol(DeviceEditor& editor);
void TypeGroupLabel(DeviceEditor& editor);
void TypeSwapLevel(DeviceEditor& editor);
void ChooseMark(DeviceEditor& editor, const Event& event);

void ShowDirectories(DeviceEditor& editor);
void ChangeLibraryDirectory(DeviceEditor& editor, const Event& event);  // The item tells which.
void NextDeviceDirectory(DeviceEditor& editor);

}  // namespace etchwork::library::tanfel
