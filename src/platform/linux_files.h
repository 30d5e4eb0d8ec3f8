// Files by their plain Linux paths, for a program that is started from a shell.
#pragma once

#include "platform/file_system.h"

namespace etchwork {

class LinuxFiles final : public FileSystem {
 public:
  Result<File> OpenRead(std::string_view path) override;
  Result<File> Create(std::string_view path) override;
  Result<File> OpenUpdate(std::string_view path) override;
  Result<File> OpenAppend(std::string_view path) override;
  Result<void> Remove(std::string_view path) override;
  Result<std::vector<std::string>> Search(std::string_view pattern) override;
  Result<void> ReplaceFile(std::string_view path, std::string_view bytes) override;
};

}  // namespace etchwork
