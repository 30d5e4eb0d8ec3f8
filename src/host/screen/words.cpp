/*
 * Cuts text into lines and lines into words, and reads whole numbers within limits. SplitWords
 * skips blanks and lets a helper take one token off the front of the view, so the helper has to
 * leave the view just behind what it took.
 */
#include "host/screen/words.h"

#include <algorithm>
#include <charconv>

namespace etchwork::host {
namespace {

constexpr std::string_view kBlanks = " \t";

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
  Number number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base);
  // The second test refuses a tail, so that "12a" is no number; an empty text fails by its error.
  return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

// A backslash that starts no escape stands for itself, as in a path.
char TakeCharacter(std::string_view& rest) {
  constexpr std::size_t kCodeLength = 4;
  if (rest.starts_with("\\x") && rest.size() >= kCodeLength) {
    if (const auto code = ParseWhole<unsigned char>(rest.substr(2, 2), 16)) {
      rest.remove_prefix(kCodeLength);
      return static_cast<char>(*code);
    }
  }
  // Dropping the backslash leaves the escaped character at the front, so an escaped quote never
  // reaches the loop of TakeQuoted as a closing one.
  if (rest.starts_with("\\\"") || rest.starts_with("\\\\")) rest.remove_prefix(1);

  const char character = rest.front();
  rest.remove_prefix(1);
  return character;
}

std::optional<Token> TakeQuoted(std::string_view& rest) {
  Token token{.quoted = true};
  rest.remove_prefix(1);
  while (!rest.empty() && rest.front() != '"') token.text += TakeCharacter(rest);
  if (rest.empty()) return std::nullopt;

  rest.remove_prefix(1);
  return token;
}

Token TakePlain(std::string_view& rest) {
  const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
  rest.remove_prefix(word.size());
  return {std::string(word)};
}

}  // namespace

std::optional<Tokens> SplitWords(std::string_view line) {
  Tokens tokens;
  while (true) {
    // With nothing but blanks left the search gives npos, and the minimum then empties the line.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    if (line.empty() || line.front() == '#') return tokens;

    auto token = line.front() == '"' ? TakeQuoted(line) : TakePlain(line);
    if (!token) return std::nullopt;
    tokens.push_back(std::move(*token));
  }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its LF, hence the minimum. A final LF adds no empty line: "a\n" gives
    // one.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

std::optional<int> WholeNumber(std::string_view text, int least, int greatest) {
  const auto number = ParseWhole<int>(text, 10);
  return number && *number >= least && *number <= greatest ? number : std::nullopt;
}

}  // namespace etchwork::host
