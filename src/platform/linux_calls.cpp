#include "platform/linux_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace etchwork {
namespace {

Result<void> WriteDurably(File& file, std::string_view bytes) {
  if (const Result<void> written = file.Write(bytes); !written) return written;
  if (fsync(file.descriptor()) != 0) return LastError();
  return file.Close();
}

}  // namespace

Error LastError() {
  switch (errno) {
    case ENOENT:
      return Error::kFileNotFound;
    case ENOTDIR:
      return Error::kPathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Error::kDiskFull;
    case ENAMETOOLONG:
      return Error::kBadFileName;
    case EIO:
      return Error::kDevice;
    default:
      return Error::kAccessRefused;
  }
}

bool IsRegularFile(const File& file) {
  struct stat status;
  return fstat(file.descriptor(), &status) == 0 && S_ISREG(status.st_mode);
}

Result<File> OpenRegularFile(int directory, const std::string& name, int flags) {
  // Without O_NONBLOCK a pipe of that name would hold the program before it could be refused.
  File file(openat(directory, name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode));
  if (file.descriptor() < 0) return LastError();
  if (!IsRegularFile(file)) return Error::kAccessRefused;
  return file;
}

std::vector<std::string> ListDirectory(const File& directory) {
  std::vector<std::string> names;
  DIR* const stream = fdopendir(openat(directory.descriptor(), ".", O_RDONLY | O_CLOEXEC));
  if (stream == nullptr) return names;

  while (const dirent* entry = readdir(stream)) names.emplace_back(entry->d_name);
  closedir(stream);
  std::ranges::sort(names);
  return names;
}

Result<void> ReplaceInDirectory(const File& directory, const std::string& name,
                                std::string_view bytes) {
  const int parent = directory.descriptor();
  struct stat old;
  const bool had_one = fstatat(parent, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (had_one && (!S_ISREG(old.st_mode) || faccessat(parent, name.c_str(), W_OK, 0) != 0)) {
    return Error::kAccessRefused;
  }

  // Not an 8.3 name, so no program ever sees it.
  const std::string draft_name = "." + name + "." + std::to_string(getpid());
  unlinkat(parent, draft_name.c_str(), 0);
  Result<File> draft = OpenRegularFile(parent, draft_name, O_WRONLY | O_CREAT | O_EXCL);
  if (!draft) return draft.error();
  if (had_one) fchmod(draft->descriptor(), old.st_mode & ACCESSPERMS);

  Result<void> outcome = WriteDurably(*draft, bytes);
  if (outcome && renameat(parent, draft_name.c_str(), parent, name.c_str()) != 0) {
    outcome = LastError();
  }
  if (!outcome) unlinkat(parent, draft_name.c_str(), 0);
  return outcome;
}

}  // namespace etchwork
