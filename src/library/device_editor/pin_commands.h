// Saying what each pad of the footprint is: the pin of a group, or a supply.
#pragma once

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

void AssignPin(DeviceEditor& editor, Point cursor);
void DeleteAssignment(DeviceEditor& editor, Point cursor);
void MarkPinVisible(DeviceEditor& editor, Point cursor);
void MarkPinInvisible(DeviceEditor& editor, Point cursor);
void SetSwapLevel(DeviceEditor& editor, Point cursor);
void ForbidSwapping(DeviceEditor& editor, Point cursor);

void PlaceSupply(DeviceEditor& editor, const Event& event);  // The item's caption is its text.
void DeleteSupply(DeviceEditor& editor, Point cursor);

// Another footprint. The assignments can stay only when it has as many pads.
void ChangeLayoutReference(DeviceEditor& editor);

}  // namespace etchwork::library::tanfel
