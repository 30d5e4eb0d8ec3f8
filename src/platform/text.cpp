/*
 * Cuts, pads and converts texts whose bytes are code page 437. Counts and widths arrive as signed
 * numbers, so the cutting and padding functions raise negative ones to zero before they become
 * sizes. For the outside world a byte is looked up in the glyph tables and written as UTF-8; the
 * way back decodes one character at a time and searches the same tables. The position of a glyph
 * in its table is its code, so the tables must keep their order and length.
 */
#include "platform/text.h"

#include <algorithm>
#include <bit>

namespace etchwork {
namespace {

// Code page 437, where it is not ASCII.
constexpr std::u32string_view kControlGlyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char kHouse = '\x7F';
constexpr char32_t kHouseGlyph = U'⌂';
constexpr unsigned kUpperHalf = 128;
constexpr std::u32string_view kUpperGlyphs =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationMask = 0x3F;
constexpr int kContinuationBits = 6;

// The code page has nothing that takes more than three bytes.
void AppendUtf8(std::string& utf8, char32_t code) {
  // Each continuation byte carries the lowest six bits of what it is given. U+2588 gives 0xE2,
  // 0x96, 0x88.
  const auto continuation = [](char32_t bits) {
    return static_cast<char>(kContinuationMark | (bits & kContinuationMask));
  };
  if (code < 0x80) {
    utf8 += static_cast<char>(code);
  } else if (code < 0x800) {
    utf8 += {static_cast<char>(0xC0 | code >> kContinuationBits), continuation(code)};
  } else {
    utf8 += {static_cast<char>(0xE0 | code >> 2 * kContinuationBits),
             continuation(code >> kContinuationBits), continuation(code)};
  }
}

// Takes one character off the text, which is not empty. A malformed one gives "?".
char32_t TakeUtf8(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  // The number of leading one bits is the length of the sequence: none for ASCII, one for a stray
  // continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';

  // The mask drops the length bits of the lead. For 0xC3 0xA9 the length is 2, 0xC3 & 0x1F is 3,
  // and 3 << 6 | 0x29 gives 233, which is "é".
  char32_t code = lead & (0x7F >> length);
  for (int index = 1; index < length; ++index) {
    // The byte that breaks a sequence is not taken off, so it is read as a character of its own
    // next time.
    if (utf8.empty() || std::countl_one(static_cast<unsigned char>(utf8.front())) != 1) return U'?';
    code = code << kContinuationBits | (utf8.front() & kContinuationMask);
    utf8.remove_prefix(1);
  }
  return code;
}

// ASCII goes first, so a blank becomes 32 and not the 0 whose glyph is a blank too. "é" stands at
// index 2 of the upper table and becomes 130.
char FromUnicode(char32_t code) {
  if (code < kUpperHalf) return static_cast<char>(code);
  if (code == kHouseGlyph) return kHouse;
  if (const std::size_t index = kUpperGlyphs.find(code); index != std::u32string_view::npos) {
    return static_cast<char>(kUpperHalf + index);
  }
  const std::size_t index = kControlGlyphs.find(code);
  return index == std::u32string_view::npos ? '?' : static_cast<char>(index);
}

}  // namespace

std::string Repeated(char character, int count) {
  return std::string(std::max(count, 0), character);
}

std::string Blanks(int count) { return Repeated(' ', count); }

std::string FixedWidth(std::string_view text, int width) {
  std::string fitted(text);
  fitted.resize(std::max(width, 0), ' ');
  return fitted;
}

std::string RightAligned(std::string_view text, int width) {
  // A text longer than the width asks for a negative count of blanks and gets none.
  return Blanks(width - static_cast<int>(text.size())).append(text);
}

std::string FirstCharacters(std::string_view text, int count) {
  return std::string(text.substr(0, std::max(count, 0)));
}

std::string LastCharacters(std::string_view text, int count) {
  const std::size_t kept = std::min<std::size_t>(std::max(count, 0), text.size());
  return std::string(text.substr(text.size() - kept));
}

std::string Trimmed(std::string_view text) { return TrimmedLeft(TrimmedRight(text)); }

std::string TrimmedLeft(std::string_view text) {
  // A text of blanks only gives npos, which min brings down to the size; substr throws on a start
  // beyond it.
  return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string TrimmedRight(std::string_view text) {
  // For a text of blanks only, npos + 1 wraps round to 0 and the result is empty.
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string CutAtBlank(std::string_view text) {
  return std::string(text.substr(0, text.find(' ')));
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

char ToUpper(char character) {
  const bool is_small = character >= 'a' && character <= 'z';
  return is_small ? static_cast<char>(character - 'a' + 'A') : character;
}

std::string ToUpper(std::string_view text) {
  std::string capitals(text);
  for (char& character : capitals) character = ToUpper(character);
  return capitals;
}

char32_t ToUnicode(char character) {
  // A char may be signed; without the cast, codes from 128 up would be negative indexes.
  const auto code = static_cast<unsigned char>(character);
  if (code < kControlGlyphs.size()) return kControlGlyphs[code];
  if (character == kHouse) return kHouseGlyph;
  return code < kUpperHalf ? code : kUpperGlyphs[code - kUpperHalf];
}

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char character : text) {
    // A line feed stays a line break here, though as code 10 it has a glyph. Other control codes
    // come out as their glyphs.
    AppendUtf8(utf8, character == '\n' ? U'\n' : ToUnicode(character));
  }
  return utf8;
}

std::string FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) text += FromUnicode(TakeUtf8(utf8));
  return text;
}

}  // namespace etchwork
