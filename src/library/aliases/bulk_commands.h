// The commands that go through all aliases, each with a running account on the screen.
#pragma once

#include "library/aliases/alias_editor.h"

namespace etchwork::library::aliases {

void ImportAliasList(AliasEditor& editor);
void ExportAliasList(AliasEditor& editor);

// Deletes the device files that bear the name of an alias, since they would hide its parent.
void ClearLibraries(AliasEditor& editor);

}  // namespace etchwork::library::aliases
