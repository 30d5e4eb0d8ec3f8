// Choosing the directories of the symbol files, the device files and the boards.
#pragma once

#include "library/hub/hub.h"

namespace etchwork::library::hub {

inline constexpr int kFilesMenu = 3;
inline constexpr MenuItem kSymbolDirectoryItem{kFilesMenu, 10};
inline constexpr MenuItem kDeviceDirectoryItem{kFilesMenu, 8};
inline constexpr MenuItem kDataDirectoryItem{kFilesMenu, 6};

// In every menu of the set that shows one.
void ShowDirectories(Kernel& kernel);

void TypeSymbolDirectory(Hub& hub);
void TypeDeviceDirectory(Hub& hub);
void TypeDataDirectory(Hub& hub);

void NextSymbolDirectory(Hub& hub);
void NextDeviceDirectory(Hub& hub);

}  // namespace etchwork::library::hub
