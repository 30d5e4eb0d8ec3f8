// The commands of the component editor, by the file that has them.
#pragma once

#include "editing/components/component_editor.h"

namespace etchwork::editing::components {

// place.cpp
void PlaceComponents(ComponentEditor& editor, Point cursor);
void ChangeReference(ComponentEditor& editor, Point cursor);

// move.cpp
void MovePickedComponent(ComponentEditor& editor, Point cursor);
// Takes neither a cursor nor a pin, so what it works on has to come through the editor.
void MoveNamedComponent(ComponentEditor& editor);
// The caller must already have a pin to pass; no cursor is given here.
void DragComponent(ComponentEditor& editor, PinId held);

// edit.cpp
void DeleteComponent(ComponentEditor& editor, Point cursor);
void LockComponent(ComponentEditor& editor, Point cursor);
void UnlockComponent(ComponentEditor& editor, Point cursor);
void EditValue(ComponentEditor& editor, Point cursor);

// name_texts.cpp
void ShowName(ComponentEditor& editor, Point cursor);
void HideName(ComponentEditor& editor, Point cursor);
void MoveName(ComponentEditor& editor, Point cursor);
void ChangeNameSize(ComponentEditor& editor, Point cursor);

// inspect.cpp
void ShowPadData(ComponentEditor& editor, Point cursor);
void ShowPinData(ComponentEditor& editor, Point cursor);

// rename.cpp
void RenameComponents(ComponentEditor& editor);
// Like RenameComponents it is given the editor alone, with no point to start from.
void RenumberComponents(ComponentEditor& editor);

// swap.cpp
void SwapComponents(ComponentEditor& editor, Point cursor);
// One point is all that is passed, so the other partner of the swap cannot come from the
// arguments. The same holds for the other commands of this group.
void SwapLikePins(ComponentEditor& editor, Point cursor);
void SwapAnyPins(ComponentEditor& editor, Point cursor);
void SwapGates(ComponentEditor& editor, Point cursor);

}  // namespace etchwork::editing::components
