/*
 * Keeps a grid of characters with their colours and a cursor that printing moves along. Printing
 * writes cell by cell in the current colours, wraps at the right edge and scrolls through
 * StartNewLine. Positions from callers are first brought onto the screen, which keeps the cell
 * indexes in range. The revision and the watcher tell the outside what has changed.
 */
#include "platform/text_screen.h"

#include <algorithm>
#include <utility>

namespace etchwork {
namespace {

// Row 25 stays where it is when the rows above it scroll.
constexpr int kLastScrollingRow = 24;

TextPosition OnScreen(TextPosition position) {
  return {std::clamp(position.row, 1, TextScreen::kRows),
          std::clamp(position.column, 1, TextScreen::kColumns)};
}

}  // namespace

void TextScreen::ClearScreen() {
  for (auto& row : cells_) row.fill({' ', colours_});
  Locate({1, 1});
}

void TextScreen::Locate(TextPosition position) {
  cursor_ = OnScreen(position);
  ++revision_;
}

int TextScreen::CursorRow() const { return cursor_.row; }

// The stored column can be 81 after a full row; callers are told 80.
int TextScreen::CursorColumn() const { return OnScreen(cursor_).column; }

// After column 80 the cursor waits beyond the edge, so that filling a row does not yet scroll.
void TextScreen::Print(std::string_view text) {
  for (const char character : text) {
    if (cursor_.column > kColumns) {
      // The watcher must hear of the full row first, since the new line may scroll it away or move
      // it up.
      if (watcher_) watcher_(cursor_.row);
      StartNewLine();
    }
    cells_[cursor_.row - 1][cursor_.column - 1] = {character, colours_};
    ++cursor_.column;
  }
  if (watcher_ && !text.empty()) watcher_(cursor_.row);
  ++revision_;
}

void TextScreen::PrintLine(std::string_view text) {
  Print(text);
  // A text of 80 characters from column 1 leaves the cursor at 81 without a wrap, so it takes one
  // line and no empty one follows.
  StartNewLine();
}

void TextScreen::PrintAt(TextPosition position, std::string_view text) {
  Locate(position);
  Print(text);
}

void TextScreen::PrintAt(TextPosition position, std::string_view text, Colours colours) {
  const Colours usual = std::exchange(colours_, colours);
  PrintAt(position, text);
  colours_ = usual;
}

void TextScreen::ShowCursor(bool shown) {
  cursor_shown_ = shown;
  ++revision_;
}

const TextScreen::Cell& TextScreen::CellAt(TextPosition position) const {
  const auto [row, column] = OnScreen(position);
  return cells_[row - 1][column - 1];
}

std::string TextScreen::TextAt(TextPosition position, int length) const {
  std::string text;
  // Stops at the right edge, so the result can be shorter than asked.
  for (position = OnScreen(position); position.column <= kColumns && std::ssize(text) < length;
       ++position.column) {
    text += CellAt(position).character;
  }
  return text;
}

void TextScreen::StartNewLine() {
  if (cursor_.row >= kLastScrollingRow) {
    std::shift_left(cells_.begin(), cells_.begin() + kLastScrollingRow, 1);
    cells_[kLastScrollingRow - 1].fill({' ', colours_});
  }
  // From row 24 or 25 the cursor ends on row 24; from row 23 it gets there without scrolling.
  cursor_ = {std::min(cursor_.row + 1, kLastScrollingRow), 1};
}

}  // namespace etchwork
