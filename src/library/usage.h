// Which components use a symbol or a device of the local library, and deleting those that none
// uses.
#pragma once

#include "modules/frame.h"

namespace etchwork::library {

enum class LibraryKind { kSymbols, kDevices };

// One entry on the text screen, from the cursor's row on. True when it has users.
bool ShowSymbolUsage(Frame& frame, const Symbol& symbol);
bool ShowDeviceUsage(Frame& frame, const Device& device);

// Asks first, and names a user that stands in the way. True when it was deleted.
bool DeleteIfNotUsed(Frame& frame, SymbolId symbol);
bool DeleteIfNotUsed(Frame& frame, DeviceId device);

// These go over to the text screen, and come back by EndUsageScreen.
void ShowAllUsage(Frame& frame, LibraryKind kind);
void DeleteUnreferencedSymbols(Frame& frame);
void DeleteUnreferencedDevices(Frame& frame);

void EndUsageScreen(Frame& frame);

}  // namespace etchwork::library
