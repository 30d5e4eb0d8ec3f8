// Files as the programs know them: by DOS paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "platform/result.h"
#include "platform/text_reader.h"

namespace etchwork {

// The path that `Create` opens as the printer.
inline constexpr std::string_view kPrinterPath = "LPT1:";

// A missing file is kFileNotFound; a missing directory or drive is kPathNotFound.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual Result<File> OpenRead(std::string_view path) = 0;
  virtual Result<File> Create(std::string_view path) = 0;      // Made, or emptied.
  virtual Result<File> OpenUpdate(std::string_view path) = 0;  // Read and written in place.
  virtual Result<File> OpenAppend(std::string_view path) = 0;
  virtual Result<void> Remove(std::string_view path) = 0;  // Takes no wildcards.

  // The sorted names, with extensions, that match the "?" and "*" in the path's last piece.
  virtual Result<std::vector<std::string>> Search(std::string_view pattern) = 0;

  // All or nothing: after a failure the old file is still whole.
  virtual Result<void> ReplaceFile(std::string_view path, std::string_view bytes) = 0;

  bool Exists(std::string_view path);
  Result<std::string> ReadFile(std::string_view path);
  Result<TextReader> OpenText(std::string_view path);
  Result<void> WriteFile(std::string_view path, std::string_view bytes);

  // kDevice when the printer does not take them.
  Result<void> PrintBytes(std::string_view bytes);
};

// Joined again, the four give the path: "C:", "\DATA\", "DEMO", ".ALA".
struct PathPieces {
  std::string drive;
  std::string directory;
  std::string name;
  std::string extension;
};

PathPieces SplitPath(std::string_view path);

// Whether a name, joined to a directory, stays in it: it has no "\", "/" or ":".
bool IsPlainName(std::string_view name);

}  // namespace etchwork
