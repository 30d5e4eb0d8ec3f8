#include "library/directory_list.h"

#include "modules/library_files.h"

namespace etchwork::library {
namespace {

constexpr std::size_t kMostDirectories = 10;

}  // namespace

DirectoryList::DirectoryList(FileSystem& files, std::string_view path)
    : directories_(ReadLibraryList(files, path)) {
  if (directories_.size() > kMostDirectories) directories_.resize(kMostDirectories);
}

std::optional<std::string> DirectoryList::Next() {
  if (directories_.empty()) return std::nullopt;
  return directories_[steps_++ % directories_.size()];
}

}  // namespace etchwork::library
