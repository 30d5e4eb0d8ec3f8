// What the file systems and the ports ask of Linux. Only the platform layer includes this.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace etchwork {

inline constexpr mode_t kNewFileMode = 0666;  // Less the user's umask.

// The run-time error that stands for `errno`.
Error LastError();

bool IsRegularFile(const File& file);

// Opens `name` from a directory's descriptor. Anything but a regular file is kAccessRefused.
Result<File> OpenRegularFile(int directory, const std::string& name, int flags);

// All entries, in byte order.
std::vector<std::string> ListDirectory(const File& directory);

// Writes a new file, syncs it, and renames it over the old one, whose permissions it keeps.
Result<void> ReplaceInDirectory(const File& directory, const std::string& name,
                                std::string_view bytes);

}  // namespace etchwork
