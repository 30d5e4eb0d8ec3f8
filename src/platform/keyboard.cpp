#include "platform/keyboard.h"

#include <array>
#include <string_view>

#include "platform/text_screen.h"

namespace etchwork {
namespace {

// A run of keys with consecutive scan codes: what they type without Shift, and with it.
struct KeyRow {
  int first_scan_code;
  std::string_view plain;
  std::string_view shifted;
};

constexpr std::array<KeyRow, 6> kKeyRows = {{
    {1, "\x1B", ""},
    {2, "1234567890-=\b\t", "!@#$%^&*()_+"},
    {16, "qwertyuiop[]\r", "QWERTYUIOP{}"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {57, " ", ""},
}};

constexpr int kAltDigitOffset = 118;  // Alt-1 is 120, where the key "1" is 2.
constexpr std::size_t kLongestLine = 255;

void EraseLastCharacter(TextScreen& screen) {
  TextPosition previous{screen.CursorRow(), screen.CursorColumn() - 1};
  if (previous.column == 0) previous = {previous.row - 1, TextScreen::kColumns};
  screen.PrintAt(previous, " ");
  screen.Locate(previous);
}

void Echo(TextScreen& screen, char character) {
  const bool fills_row = screen.CursorColumn() == TextScreen::kColumns;
  screen.Print({&character, 1});
  if (fills_row) screen.PrintLine();
}

}  // namespace

Key KeyOf(char character) {
  for (const KeyRow& row : kKeyRows) {
    for (const std::string_view keys : {row.plain, row.shifted}) {
      const std::size_t index = keys.find(character);
      if (index != std::string_view::npos) {
        return {character, row.first_scan_code + static_cast<int>(index)};
      }
    }
  }
  return {character, 0};
}

Key AltKey(char character) {
  const bool is_digit = character >= '0' && character <= '9';
  return {0, KeyOf(character).scan_code + (is_digit ? kAltDigitOffset : 0)};
}

std::string InputLine(Keyboard& keyboard, TextScreen& screen) {
  std::string line;
  screen.ShowCursor(true);
  for (Key key = keyboard.ReadKeyBlocking(); key.character != kEnter;
       key = keyboard.ReadKeyBlocking()) {
    if (key.character == kBackspace && !line.empty()) {
      line.pop_back();
      EraseLastCharacter(screen);
    } else if (key.Code() >= ' ' && line.size() < kLongestLine) {
      line += key.character;
      Echo(screen, key.character);
    }
  }
  screen.ShowCursor(false);
  screen.PrintLine();
  return line;
}

}  // namespace etchwork
