// A fresh, empty directory that goes away with its contents.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace etchwork {

class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::filesystem::path& path() const { return path_; }

  // By Linux path below the directory. Write makes the directories on the way; a missing file
  // reads as empty.
  void Write(const std::filesystem::path& file, std::string_view bytes) const;
  std::string Read(const std::filesystem::path& file) const;

 private:
  std::filesystem::path path_;
};

}  // namespace etchwork
