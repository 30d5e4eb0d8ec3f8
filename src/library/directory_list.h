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
  DirectoryList(FileSystem& files, std::string_view path);

  // Nothing when the list is empty or missing.
  std::optional<std::string> Next();

 private:
  std::vector<std::string> directories_;
  std::size_t steps_ = 0;
};

}  // namespace etchwork::library
