/*
 * Reads a library list once, cuts it to a limit and hands out its entries in a cycle.
 */
#include "library/directory_list.h"

#include "modules/library_files.h"

namespace etchwork::library {

DirectoryList::DirectoryList(FileSystem& files, std::string_view path, std::size_t most)
    : directories_(ReadLibraryList(files, path)) {
  if (directories_.size() > most) directories_.resize(most);
}

std::optional<std::string> DirectoryList::Next() {
  // Also keeps the remainder below from dividing by zero. With three entries the fourth call gives
  // the first again.
  if (directories_.empty()) return std::nullopt;
  return directories_[steps_++ % directories_.size()];
}

}  // namespace etchwork::library
