/*
 * Parses DOS paths into a drive, directories and a name, and matches names against patterns. A
 * path is split at its separators, ".." is resolved on the list of names collected so far, and
 * each other piece is brought into capital 8.3 form. The check for a proper name uses the same
 * conversion and asks whether it changed anything but case.
 */
#include "platform/dos_path.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/text.h"

namespace etchwork {
namespace {

constexpr int kExtensionLength = 3;
constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Knows capitals only, so callers convert the text first.
bool IsNameCharacter(char character) {
  return kLettersAndDigits.find(character) != std::string_view::npos ||
         kNameSigns.find(character) != std::string_view::npos;
}

struct NameAndExtension {
  std::string_view name;
  std::string_view extension;
};

NameAndExtension SplitAtPoint(std::string_view piece) {
  const std::size_t point = piece.find('.');
  if (point == std::string_view::npos) return {piece, {}};
  return {piece.substr(0, point), piece.substr(point + 1)};
}

// Trims the blanks at the right of both parts, cuts them to length and puts them in capitals:
// "plan .text" becomes "PLAN.TEX". A single point at the end disappears.
std::optional<std::string> CanonicalName(std::string_view piece, Wildcards wildcards) {
  const auto [long_name, long_extension] = SplitAtPoint(piece);
  const std::string name = ToUpper(FirstCharacters(TrimmedRight(long_name), kNameLength));
  const std::string extension =
      ToUpper(FirstCharacters(TrimmedRight(long_extension), kExtensionLength));

  const auto is_allowed = [wildcards](char character) {
    if (character == '*' || character == '?') return wildcards == Wildcards::kAllowed;
    return IsNameCharacter(character);
  };
  // The search for a second point needs the uncut extension. In "A.BCD.E" the cut one is "BCD" and
  // would hide it.
  if (name.empty() || long_extension.find('.') != std::string_view::npos ||
      !std::ranges::all_of(name + extension, is_allowed)) {
    return std::nullopt;
  }
  return extension.empty() ? name : name + "." + extension;
}

// Without the empty pieces and ".".
std::vector<std::string_view> SplitAtSeparators(std::string_view path) {
  std::vector<std::string_view> pieces;
  while (!path.empty()) {
    const std::string_view piece = path.substr(0, path.find_first_of("\\/"));
    if (!piece.empty() && piece != ".") pieces.push_back(piece);
    // The last piece has no separator behind it, and the minimum keeps the step from passing the
    // end.
    path.remove_prefix(std::min(piece.size() + 1, path.size()));
  }
  return pieces;
}

// "AB?" matches "AB" and "ABC" but not "ABCD". Whatever follows a "*" in the pattern is ignored,
// and letter case counts.
bool MatchesField(std::string_view text, std::string_view pattern) {
  for (std::size_t index = 0; index < pattern.size(); ++index) {
    if (pattern[index] == '*') return true;
    if (pattern[index] == '?') continue;
    if (index >= text.size() || text[index] != pattern[index]) return false;
  }
  return text.size() <= pattern.size();
}

}  // namespace

Result<DosPath> ParseDosPath(std::string_view path, Wildcards wildcards) {
  DosPath parsed;
  if (path.size() >= 2 && path[1] == ':') {
    parsed.drive = ToUpper(path[0]);
    path.remove_prefix(2);
  }

  std::vector<std::string> names;
  // Empty pieces are already gone, so "C:A" and "C:\A" give the same result.
  const std::vector<std::string_view> pieces = SplitAtSeparators(path);
  for (const std::string_view& piece : pieces) {
    if (piece == "..") {
      if (names.empty()) return Error::kPathNotFound;
      names.pop_back();
      continue;
    }
    // Compares addresses, which works only because the loop variable is a reference into the
    // vector.
    const bool is_last = &piece == &pieces.back();
    const auto name = CanonicalName(piece, is_last ? wildcards : Wildcards::kRefused);
    if (!name) return Error::kBadFileName;
    names.push_back(*name);
  }

  // Reached with an empty path, and also with one such as "A\..", which names no file.
  if (names.empty()) return Error::kBadFileName;
  parsed.name = names.back();
  names.pop_back();
  parsed.directories = std::move(names);
  return parsed;
}

bool IsDosName(std::string_view name) {
  // "readme.text" is cut to "README.TEX", which differs from "README.TEXT", so the answer is no. A
  // refused name yields nullopt, which equals no string.
  return CanonicalName(name, Wildcards::kRefused) == ToUpper(name);
}

bool HasNameCharactersOnly(std::string_view name) {
  return std::ranges::all_of(ToUpper(name), [](char character) {
    return character == '.' || character == ' ' || IsNameCharacter(character);
  });
}

// Both arguments must be in the same case. The two parts are compared separately, so "*" alone
// matches only names without an extension.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  const NameAndExtension found = SplitAtPoint(name);
  const NameAndExtension wanted = SplitAtPoint(pattern);
  return MatchesField(found.name, wanted.name) && MatchesField(found.extension, wanted.extension);
}

}  // namespace etchwork
