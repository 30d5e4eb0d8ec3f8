// The words of one line of a menu file or a script.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace etchwork::host {

struct Token {
  std::string text;
  bool quoted = false;
};

using Tokens = std::vector<Token>;

// Blanks separate words, and a word that starts with # starts a comment. A text in double quotes is
// one word, in which \" and \\ stand for a quote and a backslash, and \x18 for the byte 24. Nothing
// when a quote is not closed.
std::optional<Tokens> SplitWords(std::string_view line);

// Without their line ends, be those LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);

// Nothing unless the whole text is a decimal number from `least` to `greatest`.
std::optional<int> WholeNumber(std::string_view text, int least, int greatest);

}  // namespace etchwork::host
