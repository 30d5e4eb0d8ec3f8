/*
 * Lets the user type a directory or step through a list of them, and keeps the captions in line
 * with the system strings. A typed one is read from the caption of its menu item and has to pass
 * ProbeDirectory; one from a list is stored directly. Either way ShowDirectories then writes the
 * captions afresh.
 */
#include "library/hub/directory_commands.h"

#include "modules/directories.h"
#include "modules/units.h"

namespace etchwork::library::hub {
namespace {

constexpr DirectoryItem kSymbolFiles{kSymbolDirectoryItem, SystemString::kSymbolDirectory};
constexpr DirectoryItem kDeviceFiles{kDeviceDirectoryItem, SystemString::kDeviceDirectory};
constexpr DirectoryItem kBoardFiles{kDataDirectoryItem, SystemString::kDataDirectory};

// In the menus of GOSTEN and JALOTS.
constexpr DirectoryItem kTextFiles{{92, 3}, SystemString::kSymbolDirectory};
constexpr DirectoryItem kShapeFiles{{13, 13}, SystemString::kSymbolDirectory};

void ShowDirectory(Kernel& kernel, const DirectoryItem& field) {
  ShowDirectoryMenus(kernel, {field});
  kernel.SetCaption(field.item.Below(), kernel.GetSystemString(field.directory));
}

void TypeDirectory(Hub& hub, const DirectoryItem& field) {
  if (ProbeDirectory(hub.frame, hub.kernel.GetCaption(field.item), field.directory)) {
    // More than one menu shows the symbol directory, so a change has to reach them all.
    ShowDirectories(hub.kernel);
  }
}

void NextDirectory(Hub& hub, DirectoryList& list, const DirectoryItem& field) {
  // When the list has none to give, the string and the captions stay as they are.
  if (const auto directory = list.Next()) {
    hub.kernel.SetSystemString(field.directory, *directory);
    ShowDirectories(hub.kernel);
  }
}

}  // namespace

void ShowDirectories(Kernel& kernel) {
  for (const DirectoryItem& field : {kSymbolFiles, kDeviceFiles, kBoardFiles, kTextFiles}) {
    ShowDirectory(kernel, field);
  }
  if (!IsSchematicSide(kernel)) ShowDirectory(kernel, kShapeFiles);
}

void TypeSymbolDirectory(Hub& hub) { TypeDirectory(hub, kSymbolFiles); }
void TypeDeviceDirectory(Hub& hub) { TypeDirectory(hub, kDeviceFiles); }
void TypeDataDirectory(Hub& hub) { TypeDirectory(hub, kBoardFiles); }

void NextSymbolDirectory(Hub& hub) { NextDirectory(hub, hub.symbol_directories, kSymbolFiles); }
void NextDeviceDirectory(Hub& hub) { NextDirectory(hub, hub.device_directories, kDeviceFiles); }

}  // namespace etchwork::library::hub
