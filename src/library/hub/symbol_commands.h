// The commands on a symbol whose name is typed.
#pragma once

#include "library/hub/hub.h"

namespace etchwork::library::hub {

void CopySymbol(Hub& hub);
void RenameSymbol(Hub& hub);
void DeleteSymbol(Hub& hub);

// A name that is not in the library makes a new symbol.
void EditSymbol(Hub& hub);

void ShowOneUsage(Hub& hub);

// On the text screen, until the user goes on.
void ShowUsageScreen(Hub& hub, const Symbol& symbol);

}  // namespace etchwork::library::hub
