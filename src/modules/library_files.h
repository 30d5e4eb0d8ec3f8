// The two small formats that say where library files are and what else they are called.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace etchwork {

inline constexpr std::string_view kLayoutLibraryList = "LLIB.PRM";
inline constexpr std::string_view kSchematicLibraryList = "SLIB.PRM";
inline constexpr std::string_view kDeviceLibraryList = "DLIB.PRM";

// A directory a line, up to a line "none". A list that cannot be read is empty.
std::vector<std::string> ReadLibraryList(FileSystem& files, std::string_view path);

// Another name for a device. In a file, each of the two takes eight characters.
struct Alias {
  std::string name;  // Not padded.
  std::string parent;

  bool operator==(const Alias&) const = default;
};

inline constexpr int kAliasFileCount = 20;
inline constexpr int kAliasRecordLength = 16;

// "AALIAS.001" to "AALIAS.020" for the letter A. They lie in the current directory.
std::string AliasFileName(char letter, int number);

Result<std::vector<Alias>> ReadAliasFile(FileSystem& files, std::string_view path);
Result<void> WriteAliasFile(FileSystem& files, std::string_view path,
                            const std::vector<Alias>& aliases);

// Looks through the files in order, as far as the first that is missing.
std::optional<std::string> FindAliasParent(FileSystem& files, char letter, std::string_view name);

}  // namespace etchwork
