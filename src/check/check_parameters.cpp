/*
 * Turns the check's parameters into lines of key and value, and such words back into parameters.
 * Two tables tie each key to its member and serve both directions, so a key added there is written
 * and read alike. Reading takes two steps: the text is split into words up to a length limit, then
 * each word is matched by its key.
 */
#include "check/check_parameters.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <sstream>
#include <utility>

#include "platform/numbers.h"
#include "platform/text_reader.h"

namespace etchwork::check {
namespace {

constexpr std::size_t kWordBufferLength = 600;
constexpr int kMostWords = 10;

constexpr std::pair<std::string_view, std::optional<std::string> CheckParameters::*> kFileKeys[] = {
    {"P", &CheckParameters::pad_file},
    {"T", &CheckParameters::trace_file},
    {"E", &CheckParameters::error_file},
};

constexpr std::pair<std::string_view, std::optional<int> Clearances::*> kClearanceKeys[] = {
    {"GP", &Clearances::pad_pad},
    {"GX", &Clearances::trace_pad},
    {"GT", &Clearances::trace_trace},
};

// The character behind the key is skipped, whatever it is.
std::string ValueOf(const std::string& word, std::string_view key) {
  // "P=C_PAD.TMP" gives "C_PAD.TMP". The minimum keeps substr from throwing on a bare "P", whose
  // value is then empty.
  return word.substr(std::min(word.size(), key.size() + 1));
}

std::optional<int> ClearanceOf(const std::string& value) {
  // Reading stops at the first character that is no digit, so "8x" gives 8. A value without digits
  // gives 0, which is a clearance of 0 and not a missing one.
  const long mils = std::strtol(value.c_str(), nullptr, 10);
  if (mils < 0) return std::nullopt;
  return SaturatedWord(mils);
}

}  // namespace

std::string ParameterFileText(const CheckParameters& parameters) {
  std::ostringstream text;
  for (const auto& [key, member] : kFileKeys) {
    if (const auto& file = parameters.*member) text << key << '=' << *file << kLineEnd;
  }
  for (const auto& [key, member] : kClearanceKeys) {
    if (const auto mils = parameters.clearances.*member) text << key << '=' << *mils << kLineEnd;
  }
  return text.str();
}

std::vector<std::string> ParameterWords(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  std::size_t used = 0;
  for (std::string word; stream >> word;) {
    used += word.size() + 1;
    // The first word that does not fit ends the list, even if a shorter one behind it would.
    if (used > kWordBufferLength) break;
    words.push_back(word);
  }
  return words;
}

CheckParameters ReadParameterWords(const std::vector<std::string>& words) {
  CheckParameters parameters;
  for (const std::string& word : words | std::views::take(kMostWords)) {
    for (const auto& [key, member] : kFileKeys) {
      // No key begins another, so a word sets at most one member. Only the beginning is compared:
      // "PAD=X" counts as P with the value "D=X".
      if (word.starts_with(key)) parameters.*member = ValueOf(word, key);
    }
    for (const auto& [key, member] : kClearanceKeys) {
      // A negative value clears the member, so "GP=8" followed by "GP=-1" leaves no pad to pad
      // test.
      if (word.starts_with(key)) parameters.clearances.*member = ClearanceOf(ValueOf(word, key));
    }
  }
  return parameters;
}

}  // namespace etchwork::check
