// The directories of a library list, offered one after the other, round and round.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace etchwork::library {

class DirectoryList {
 public:
  // Takes so many of the list's directories.
  DirectoryList(FileSystem& files, std::string_view path, std::size_t most = 10);

  const std::vector<std::string>& directories() const { return directories_; }

  // Nothing when the list is empty or missing.
  std::optional<std::string> Next();

 private:
  std::vector<std::string> directories_;
  std::size_t steps_ = 0;
};

}  // namespace etchwork::library
