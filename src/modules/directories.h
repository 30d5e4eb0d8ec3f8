// Asking the user for a directory or a file name, and showing the directories in the menus.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "modules/frame.h"

namespace etchwork {

// The answer as a directory that can be written to, with its separator; nothing if it is not one.
// A bare drive is taken on trust.
std::optional<std::string> UsableDirectory(FileSystem& files, std::string_view answer);

// Asks until the answer is usable. Nothing when the user types nothing.
std::optional<std::string> AskDirectory(Frame& frame, std::string_view prompt);

// Asks with `label` + " new - " and stores the answer as that system string.
std::optional<std::string> ProbeDirectory(Frame& frame, std::string_view label,
                                          SystemString directory);

// Asks with `label` + " name - " until the answer has one to eight characters.
std::string AskFileName(Frame& frame, std::string_view label);

struct DirectoryItem {
  MenuItem item;
  SystemString directory;
};

// Puts each directory into the help text of its item, where FetchMenuItemWord finds it.
void ShowDirectoryMenus(Kernel& kernel, std::initializer_list<DirectoryItem> items);

}  // namespace etchwork
