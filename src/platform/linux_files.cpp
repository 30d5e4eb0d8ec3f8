#include "platform/linux_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dos_path.h"
#include "platform/linux_calls.h"

namespace etchwork {
namespace {

Result<File> Open(std::string_view path, int flags) {
  return OpenRegularFile(AT_FDCWD, std::string(path), flags);
}

Result<File> OpenDirectoryOf(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
  File directory(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.descriptor() < 0) return Error::kPathNotFound;
  return directory;
}

}  // namespace

Result<File> LinuxFiles::OpenRead(std::string_view path) { return Open(path, O_RDONLY); }

Result<File> LinuxFiles::Create(std::string_view path) {
  return Open(path, O_RDWR | O_CREAT | O_TRUNC);
}

Result<File> LinuxFiles::OpenUpdate(std::string_view path) { return Open(path, O_RDWR | O_CREAT); }

Result<File> LinuxFiles::OpenAppend(std::string_view path) {
  return Open(path, O_WRONLY | O_CREAT | O_APPEND);
}

Result<void> LinuxFiles::Remove(std::string_view path) {
  if (unlink(std::string(path).c_str()) != 0) return LastError();
  return {};
}

Result<std::vector<std::string>> LinuxFiles::Search(std::string_view pattern) {
  const std::filesystem::path path(pattern);
  const Result<File> directory = OpenDirectoryOf(path);
  if (!directory) return directory.error();

  std::vector<std::string> names = ListDirectory(*directory);
  std::erase_if(names, [&](const std::string& name) {
    std::error_code ignored;
    return !MatchesPattern(name, path.filename().native()) ||
           !std::filesystem::is_regular_file(path.parent_path() / name, ignored);
  });
  return names;
}

Result<void> LinuxFiles::ReplaceFile(std::string_view path, std::string_view bytes) {
  const std::filesystem::path file(path);
  const Result<File> directory = OpenDirectoryOf(file);
  if (!directory) return directory.error();
  return ReplaceInDirectory(*directory, file.filename(), bytes);
}

}  // namespace etchwork
