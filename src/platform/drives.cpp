/*
 * Carries out file operations on DOS paths inside the Linux directories mapped to drive letters. A
 * path is parsed, its directories are opened one after another, and the last piece is looked up in
 * the final directory. The operation then works on that open directory and the spelling found, not
 * on a full Linux path, so a renamed parent does not redirect it. Opening the printer's path leads
 * to the parallel port instead.
 */
#include "platform/drives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <set>
#include <utility>

#include "platform/linux_calls.h"
#include "platform/text.h"

namespace etchwork {
namespace {

// O_DIRECTORY makes the open fail on anything but a directory.
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// S_IFREG, S_IFDIR, S_IFLNK and so on; 0 when there is no such entry.
mode_t KindOf(const File& directory, const std::string& name) {
  struct stat status;
  // Without AT_SYMLINK_NOFOLLOW a link would report the kind of its target and so become visible.
  const bool found =
      fstatat(directory.descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  return found ? status.st_mode & S_IFMT : 0;
}

bool IsVisible(const File& directory, const std::string& name) {
  const mode_t kind = KindOf(directory, name);
  return kind == S_IFREG || kind == S_IFDIR;
}

// Among several spellings: the one in capitals, else the first in byte order.
std::optional<std::string> FindSpelling(const File& directory, const std::string& capitals) {
  // Asking for the capitals first gives them precedence and spares the listing in the usual case.
  if (IsVisible(directory, capitals)) return capitals;

  for (const std::string& name : ListDirectory(directory)) {
    if (ToUpper(name) == capitals && IsVisible(directory, name)) return name;
  }
  return std::nullopt;
}

bool IsPrinter(std::string_view path) { return ToUpper(Trimmed(path)) == kPrinterPath; }

}  // namespace

Drives::Drives(std::filesystem::path drive_c, PortPaths port_paths)
    : ports_(*this, std::move(port_paths)) {
  // The map of roots is declared before the ports and so exists when they are built, but it is
  // filled only here.
  Map(kDefaultDrive, std::move(drive_c));
}

void Drives::Map(char letter, std::filesystem::path directory) {
  // Mapping a letter again replaces its directory.
  roots_[ToUpper(letter)] = std::move(directory);
}

Result<std::filesystem::path> Drives::LinuxPath(std::string_view path) const {
  const Result<Place> place = Find(path);
  if (!place) return place.error();
  return place->directory.path / place->name;
}

Result<File> Drives::OpenRead(std::string_view path) {
  // Must come before Open, which would hand out the parallel port for this path.
  if (IsPrinter(path)) return Error::kDevice;
  return Open(path, O_RDONLY);
}

Result<File> Drives::Create(std::string_view path) {
  return Open(path, O_RDWR | O_CREAT | O_TRUNC);
}

Result<File> Drives::OpenUpdate(std::string_view path) { return Open(path, O_RDWR | O_CREAT); }

Result<File> Drives::OpenAppend(std::string_view path) {
  return Open(path, O_WRONLY | O_CREAT | O_APPEND);
}

Result<void> Drives::Remove(std::string_view path) {
  const Result<Place> place = Find(path);
  if (!place) return place.error();
  if (!place->exists) return Error::kFileNotFound;

  // With flags 0 unlinkat removes no directory, although Find reports directories as existing too.
  if (unlinkat(place->directory.handle.descriptor(), place->name.c_str(), 0) != 0) {
    return LastError();
  }
  return {};
}

Result<std::vector<std::string>> Drives::Search(std::string_view pattern) {
  const Result<DosPath> path = ParseDosPath(pattern, Wildcards::kAllowed);
  if (!path) return path.error();
  const Result<Directory> directory = Descend(*path);
  if (!directory) return directory.error();

  // The set merges spellings that differ only in case, so "a.txt" and "A.TXT" give one entry, and
  // it returns the names sorted.
  std::set<std::string> found;
  for (const std::string& name : ListDirectory(directory->handle)) {
    const std::string capitals = ToUpper(name);
    // The kind is asked last because it costs a system call for each name. Directories, links and
    // names not in 8.3 form are left out.
    if (IsDosName(name) && MatchesPattern(capitals, path->name) &&
        KindOf(directory->handle, name) == S_IFREG) {
      found.insert(capitals);
    }
  }
  return std::vector(found.begin(), found.end());
}

Result<void> Drives::ReplaceFile(std::string_view path, std::string_view bytes) {
  const Result<Place> place = Find(path);
  if (!place) return place.error();
  return ReplaceInDirectory(place->directory.handle, place->name, bytes);
}

// Each directory is opened from its parent without following links, so that even one that is
// swapped for a link meanwhile cannot lead out of the drive.
Result<Drives::Directory> Drives::Descend(const DosPath& path) const {
  const auto root = roots_.find(path.drive);
  if (root == roots_.end()) return Error::kPathNotFound;

  // The root itself may be a link, since O_NOFOLLOW is added only for the directories below it.
  Directory directory{File(open(root->second.c_str(), kDirectoryFlags)), root->second};
  for (const std::string& piece : path.directories) {
    // Stops at the first failed open, whether of the root or of the previous piece, before another
    // call can replace the error that LastError reports below.
    if (directory.handle.descriptor() < 0) break;

    const std::optional<std::string> name = FindSpelling(directory.handle, piece);
    if (!name) return Error::kPathNotFound;
    directory.path /= *name;
    // The child is opened before the assignment gives up the parent's handle, which openat still
    // needs.
    directory.handle =
        File(openat(directory.handle.descriptor(), name->c_str(), kDirectoryFlags | O_NOFOLLOW));
  }

  if (directory.handle.descriptor() >= 0) return directory;
  // A directory that is missing makes the path wrong, so kFileNotFound is left to mean the last
  // piece.
  return LastError() == Error::kFileNotFound ? Error::kPathNotFound : LastError();
}

// Succeeds even when the file is missing, as long as its directory opens. The name is then the
// parsed one in capitals, ready for creating the file, and exists is false.
Result<Drives::Place> Drives::Find(std::string_view path) const {
  const Result<DosPath> parsed = ParseDosPath(path, Wildcards::kRefused);
  if (!parsed) return parsed.error();
  // Not const, so that the open handle can be moved into the Place.
  Result<Directory> directory = Descend(*parsed);
  if (!directory) return directory.error();

  const std::optional<std::string> name = FindSpelling(directory->handle, parsed->name);
  return Place{*std::move(directory), name.value_or(parsed->name), name.has_value()};
}

Result<File> Drives::Open(std::string_view path, int flags) {
  if (IsPrinter(path)) return ports_.OpenParallel();

  const Result<Place> place = Find(path);
  if (!place) return place.error();
  if (!place->exists && !(flags & O_CREAT)) return Error::kFileNotFound;

  // A new file must not land on something invisible that has its name.
  if (!place->exists) flags |= O_EXCL;
  // O_NOFOLLOW covers an existing file that is replaced by a link between the lookup and this
  // call.
  return OpenRegularFile(place->directory.handle.descriptor(), place->name, flags | O_NOFOLLOW);
}

}  // namespace etchwork
