// Small operations on texts. A text is a string of bytes in code page 437 and may hold any byte.
#pragma once

#include <string>
#include <string_view>

namespace etchwork {

// Symbols, devices, components, slots and files have names of this length.
inline constexpr int kNameLength = 8;

// `count` times the character; empty when the count is not positive.
std::string Repeated(char character, int count);
std::string Blanks(int count);

// Exactly `width` characters: cut, or filled up with blanks on the right.
std::string FixedWidth(std::string_view text, int width);

// At least `width` characters: filled up with blanks on the left, never cut.
std::string RightAligned(std::string_view text, int width);

// The first or last `count` characters, or as many as there are.
std::string FirstCharacters(std::string_view text, int count);
std::string LastCharacters(std::string_view text, int count);

// Without the blanks at both ends, or at one.
std::string Trimmed(std::string_view text);
std::string TrimmedLeft(std::string_view text);
std::string TrimmedRight(std::string_view text);

// What stands before the first blank.
std::string CutAtBlank(std::string_view text);

// True for the empty text too.
bool IsBlank(std::string_view text);

// Only a to z change.
char ToUpper(char character);
std::string ToUpper(std::string_view text);

// For showing a text outside the suite: in the window or on a terminal.
char32_t ToUnicode(char character);
std::string ToUtf8(std::string_view text);

// A character that the code page lacks becomes "?".
std::string FromUtf8(std::string_view utf8);

}  // namespace etchwork
