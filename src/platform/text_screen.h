// The colour text screen of 80 x 25 cells. Programs print on it; the host shows it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace etchwork {

// The sixteen colours of the PC. They are plain numbers, since on a plot a colour is a pen.
enum Colour : int {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
};

struct Colours {
  Colour foreground = kLightGrey;
  Colour background = kBlack;

  bool operator==(const Colours&) const = default;
};

// Counted from 1, row first.
struct TextPosition {
  int row = 1;
  int column = 1;

  bool operator==(const TextPosition&) const = default;
};

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  struct Cell {
    char character = ' ';
    Colours colours;
  };

  void SetColour(Colours colours) { colours_ = colours; }
  Colours colours() const { return colours_; }

  // Fills with the background colour and goes to the top left.
  void ClearScreen();

  // A position off the screen counts as the nearest one on it.
  void Locate(TextPosition position);
  int CursorRow() const;
  int CursorColumn() const;

  // Text wraps after column 80. A new line on row 24 or 25 scrolls rows 1 to 24.
  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});
  void PrintAt(TextPosition position, std::string_view text);
  void PrintAt(TextPosition position, std::string_view text, Colours colours);  // Just this once.

  // Whether the host shows a cursor: on while a line is typed.
  void ShowCursor(bool shown);
  bool cursor_shown() const { return cursor_shown_; }

  const Cell& CellAt(TextPosition position) const;
  std::string TextAt(TextPosition position, int length) const;

  // Grows with every change, so that the host knows when to look again.
  std::uint64_t revision() const { return revision_; }

  // The watcher hears of each row that has been printed on, before anything can wipe it.
  void Watch(std::function<void(int row)> watcher) { watcher_ = std::move(watcher); }

 private:
  void StartNewLine();

  std::array<std::array<Cell, kColumns>, kRows> cells_;
  TextPosition cursor_;
  Colours colours_;
  bool cursor_shown_ = false;
  std::uint64_t revision_ = 0;
  std::function<void(int row)> watcher_;
};

}  // namespace etchwork
