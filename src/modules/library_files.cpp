/*
 * Reads library lists line by line and alias files as fixed records of 16 bytes, a name and its
 * parent, with no separators. FindAliasParent builds on the other alias functions, trying the
 * numbered files in turn.
 */
#include "modules/library_files.h"

#include "platform/text.h"

namespace etchwork {

std::vector<std::string> ReadLibraryList(FileSystem& files, std::string_view path) {
  std::vector<std::string> directories;
  auto reader = files.OpenText(path);
  if (!reader) return directories;

  while (const auto line = reader->ReadLine()) {
    // Cutting at the blank comes before the comparison, so "none" ends the list even with blanks
    // or a remark after it.
    std::string directory = CutAtBlank(*line);
    if (directory == "none") break;
    directories.push_back(std::move(directory));
  }
  return directories;
}

std::string AliasFileName(char letter, int number) {
  constexpr int kDigits = 3;
  // Two zeros in front and the last three characters kept: 7 becomes 007, and 12 goes through 0012
  // to 012.
  return letter + ("ALIAS." + LastCharacters("00" + std::to_string(number), kDigits));
}

Result<std::vector<Alias>> ReadAliasFile(FileSystem& files, std::string_view path) {
  const auto bytes = files.ReadFile(path);
  if (!bytes) return bytes.error();

  std::vector<Alias> aliases;
  // Only whole records are read: 40 bytes give two aliases, and the last 8 bytes are ignored.
  for (std::string_view rest = *bytes; rest.size() >= kAliasRecordLength;
       rest.remove_prefix(kAliasRecordLength)) {
    aliases.push_back({TrimmedRight(rest.substr(0, kNameLength)),
                       TrimmedRight(rest.substr(kNameLength, kNameLength))});
  }
  return aliases;
}

Result<void> WriteAliasFile(FileSystem& files, std::string_view path,
                            const std::vector<Alias>& aliases) {
  std::string bytes;
  for (const auto& [name, parent] : aliases) {
    bytes += FixedWidth(name, kNameLength) + FixedWidth(parent, kNameLength);
  }
  return files.ReplaceFile(path, bytes);
}

std::optional<std::string> FindAliasParent(FileSystem& files, char letter, std::string_view name) {
  // The name is shortened to the eight characters a record can hold and trimmed as ReadAliasFile
  // trims, or a longer name could never match.
  const std::string wanted = TrimmedRight(FirstCharacters(name, kNameLength));
  for (int number = 1; number <= kAliasFileCount; ++number) {
    const auto aliases = ReadAliasFile(files, AliasFileName(letter, number));
    // Any read error ends the search, so files numbered after a gap are not looked at.
    if (!aliases) break;
    for (const Alias& alias : *aliases) {
      if (alias.name == wanted) return CutAtBlank(alias.parent);
    }
  }
  return std::nullopt;
}

}  // namespace etchwork
