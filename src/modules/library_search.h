// Fetches a symbol or a device from the libraries on disk into the database: from the library
// directory in force, or else from the directories of the list in the program directory. A name
// that would lead out of a directory is found in none.
#pragma once

#include <string>
#include <string_view>

#include "kernel/kernel.h"
#include "platform/file_system.h"

namespace etchwork {

// A symbol of the side in force. It keeps the name that it has in its file.
Loaded<SymbolId> FindLibrarySymbol(Kernel& kernel, FileSystem& files, std::string_view name);

// Follows an alias, where that is switched on. The device gets the name that was asked for.
Loaded<DeviceId> FindLibraryDevice(Kernel& kernel, FileSystem& files, std::string_view name);

// The libraries as a program sees them that has its own copies of the two directories in force.
// What the database has already is not loaded again, and what is loaded gets the name asked for.
class Libraries {
 public:
  Libraries(Kernel& kernel, FileSystem& files);

  Loaded<SymbolId> FindOrLoadSymbol(std::string_view name);
  Loaded<DeviceId> FindOrLoadDevice(std::string_view name);

  std::string symbol_directory;
  std::string device_directory;

 private:
  Kernel& kernel_;
  FileSystem& files_;
};

}  // namespace etchwork
