// The drives: each letter stands for a Linux directory, and no DOS path leads out of it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_path.h"
#include "platform/file_system.h"
#include "platform/port.h"

namespace etchwork {

// Names are matched without regard to case, and a new file is made in capitals. Symbolic links,
// special files and names that are not of the 8.3 form are invisible.
class Drives final : public FileSystem {
 public:
  explicit Drives(std::filesystem::path drive_c, PortPaths port_paths = {});
  Drives(const Drives&) = delete;
  Drives& operator=(const Drives&) = delete;

  void Map(char letter, std::filesystem::path directory);
  Ports& ports() { return ports_; }

  // Where the file lies, or would be made.
  Result<std::filesystem::path> LinuxPath(std::string_view path) const;

  Result<File> OpenRead(std::string_view path) override;
  Result<File> Create(std::string_view path) override;
  Result<File> OpenUpdate(std::string_view path) override;
  Result<File> OpenAppend(std::string_view path) override;
  Result<void> Remove(std::string_view path) override;
  Result<std::vector<std::string>> Search(std::string_view pattern) override;
  Result<void> ReplaceFile(std::string_view path, std::string_view bytes) override;

 private:
  struct Directory {
    File handle;
    std::filesystem::path path;
  };

  // A file's directory, and its name as Linux spells it.
  struct Place {
    Directory directory;
    std::string name;
    bool exists = false;
  };

  Result<Directory> Descend(const DosPath& path) const;
  Result<Place> Find(std::string_view path) const;
  Result<File> Open(std::string_view path, int flags);

  std::map<char, std::filesystem::path> roots_;
  Ports ports_;
};

}  // namespace etchwork
