// Arranging the drawing: whatever is taken up follows the cursor until the next click.
#pragma once

#include <string>

#include "library/device_editor/device_editor.h"

namespace etchwork::library::tanfel {

// A small box marks the pin that the text belongs to, if it has one.
void DragText(DeviceEditor& editor, const PickedText& picked);
void DragFigure(DeviceEditor& editor, const Figure& figure);

void MoveFigure(DeviceEditor& editor, Point cursor);
void MoveName(DeviceEditor& editor, Point cursor);
void MoveDeviceLabel(DeviceEditor& editor, Point cursor);
void MoveSupplyText(DeviceEditor& editor, Point cursor);
void MoveGroupText(DeviceEditor& editor, const Event& event);  // The item's value is the class.

void PlaceDeviceLabel(DeviceEditor& editor, Point cursor);

// Shows the figure's label while it asks for another. Empty when the user types none.
std::string AskLabel(DeviceEditor& editor, const Figure& figure);

}  // namespace etchwork::library::tanfel
