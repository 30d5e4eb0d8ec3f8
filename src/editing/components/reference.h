// The reference says what new and changed components are made of: a device, or a bare symbol.
#pragma once

#include <optional>
#include <string>

#include "editing/components/component_editor.h"
#include "modules/component_changes.h"

namespace etchwork::editing::components {

void TypeReference(ComponentEditor& editor);
void PickReference(ComponentEditor& editor, Point cursor);

// What the reference in force stands for. When there is none, or it is of no use, the user is told.
std::optional<ComponentType> RequireReference(ComponentEditor& editor);

}  // namespace etchwork::editing::components
