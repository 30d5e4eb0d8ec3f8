/*
 * Lays part of a list of names out as clickable cells, row by row, above a row kept for buttons.
 */
#include "library/name_page.h"

#include "platform/text.h"

namespace etchwork::library {
namespace {

constexpr int kFirstRow = 3;
constexpr int kNamesInRow = 8;
constexpr int kColumnPitch = 10;

}  // namespace

void ShowNamePage(Frame& frame, std::span<const std::string> names, int skipped) {
  frame.fields.ClearHotFields();
  frame.screen.SetColour(kTextColours);
  for (int row = kFirstRow; row <= kPageButtonRow; ++row) frame.fields.ClearRow(row);

  // Seventeen rows of eight put 136 names in rows 3 to 19. Cell 9 lands in row 4, column 11, and
  // with 136 names skipped, cell 0 gets id 137.
  for (int cell = 0; cell < kNamesOnPage && skipped + cell < std::ssize(names); ++cell) {
    const TextPosition at{kFirstRow + cell / kNamesInRow, 1 + cell % kNamesInRow * kColumnPitch};
    frame.fields.ShowHotField(skipped + cell + 1, FixedWidth(names[skipped + cell], kNameLength),
                              at, {.colours = kTextColours, .make_current = cell == 0});
  }
}

void ShowPageButton(Frame& frame, int id, std::string_view label, int column) {
  frame.fields.ShowHotField(id, label, {kPageButtonRow, column}, {.make_current = false});
}

}  // namespace etchwork::library
