// Symbols from disk and to disk. Saving and listing are KALFERN's work.
#pragma once

#include "library/hub/hub.h"

namespace etchwork::library::hub {

void LoadNamedSymbol(Hub& hub, const Event& event);

// Shows the files one by one; F1 loads the one on view.
void BrowseSymbolFiles(Hub& hub);

void SaveOneSymbol(Hub& hub);
void SaveAllSymbols(Hub& hub);
void ListSymbolFiles(Hub& hub);

}  // namespace etchwork::library::hub
