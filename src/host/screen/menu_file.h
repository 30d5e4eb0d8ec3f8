// Reads a menu file, with the files that it includes. data/menus/README.md describes the format.
#pragma once

#include <string>
#include <string_view>

#include "host/screen/menu_set.h"
#include "platform/file_system.h"

namespace etchwork::host {

struct MenuFile {
  MenuSet set;
  std::string mistake;  // The first one, as "FILE:LINE: reason"; empty for a sound file.
};

MenuFile ReadMenuFile(FileSystem& files, std::string_view path);

}  // namespace etchwork::host
