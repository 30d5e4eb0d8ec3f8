// The grammar of DOS paths and 8.3 names. Nothing here looks at a disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace etchwork {

inline constexpr char kDefaultDrive = 'C';

// A path from the root of its drive. Every piece is an 8.3 name in capitals.
struct DosPath {
  char drive = kDefaultDrive;
  std::vector<std::string> directories;
  std::string name;
};

enum class Wildcards { kRefused, kAllowed };  // In the last piece.

// Names lose their padding and are cut to length. A ".." above the root is kPathNotFound; whatever
// is not a name is kBadFileName.
Result<DosPath> ParseDosPath(std::string_view path, Wildcards wildcards);

// Whether the name has the 8.3 form as it stands, in either case.
bool IsDosName(std::string_view name);

// The signs besides letters and digits that a name may hold.
inline constexpr std::string_view kNameSigns = "!#$%&'()-@^_`{}~";

// Whether each character is one that a name may hold, or a point or a blank (which have their
// places). Letters and digits are those of ASCII.
bool HasNameCharactersOnly(std::string_view name);

// In the name and in the extension, "?" matches one character or none at the end, "*" the rest.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace etchwork
