// The commands that look at single parents and aliases, or change them.
#pragma once

#include "library/aliases/alias_editor.h"

namespace etchwork::library::aliases {

void SelectParent(AliasEditor& editor);
void DisplayParents(AliasEditor& editor);
void DeleteParent(AliasEditor& editor);

void DisplayAliases(AliasEditor& editor);
void AddAliases(AliasEditor& editor);
void FindAlias(AliasEditor& editor);
void DeleteAlias(AliasEditor& editor);

}  // namespace etchwork::library::aliases
