/*
 * Keeps the numbers behind text sizes, apertures and grids in fixed arrays. Reads outside a table
 * give nothing and writes there return false and change nothing, so callers can pass on unchecked
 * indices.
 */
#include "host/screen/display_tables.h"

namespace etchwork::host {

TextSizeTable::TextSizeTable() {
  constexpr int kCodeStep = 10;
  for (int size = 1; size <= kTextSizeCount; ++size) {
    // Size 3 starts with the codes 30 and 30.
    Set(size, {kCodeStep * size, kCodeStep * size});
  }
}

std::optional<TextSize> TextSizeTable::Get(int size) const {
  if (size < 1 || size > kTextSizeCount) return std::nullopt;
  return sizes_[size - 1];
}

bool TextSizeTable::Set(int size, TextSize codes) {
  if (!Get(size)) return false;
  // A code of 300 is stored as 44.
  sizes_[size - 1] = {codes.width_code & 0xFF, codes.height_code & 0xFF};
  return true;
}

bool ApertureTable::HasCell(int size, ApertureColumn column) {
  // Size 0 is a valid row here, although SizeOf starts its search at 1.
  return size >= 0 && size <= kLargestAperture && column >= ApertureColumn::kLine &&
         column <= ApertureColumn::kUsage;
}

std::optional<int> ApertureTable::Get(int size, ApertureColumn column) const {
  if (!HasCell(size, column)) return std::nullopt;
  return cells_[size][static_cast<int>(column)];
}

bool ApertureTable::Set(int size, ApertureColumn column, int value) {
  if (!HasCell(size, column)) return false;
  cells_[size][static_cast<int>(column)] = value;
  return true;
}

std::optional<int> ApertureTable::SizeOf(int d_code, ApertureColumn column) const {
  for (int size = 1; size <= kLargestAperture; ++size) {
    // A column out of range never matches, so the search finds nothing.
    if (Get(size, column) == d_code) return size;
  }
  return std::nullopt;
}

std::optional<int> GridTable::Get(int index) const {
  if (index < 1 || index > std::ssize(entries_)) return std::nullopt;
  return entries_[index - 1];
}

bool GridTable::Set(int index, int value) {
  if (!Get(index)) return false;
  entries_[index - 1] = value;
  return true;
}

int GridTable::RasterSpacing(bool schematic_side) const {
  constexpr int kRasterEntry = 6;
  // Entry 6 or 15, both within the table, so the result can be taken without a check. They start
  // as 100 and 50.
  return *Get(kRasterEntry + (schematic_side ? kEntriesPerSide : 0));
}

}  // namespace etchwork::host
