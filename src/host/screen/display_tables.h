// The small tables that programs keep with the display: text sizes, apertures and grids.
#pragma once

#include <array>
#include <optional>

#include "kernel/display.h"
#include "kernel/parameters.h"

namespace etchwork::host {

// Sizes count from 1.
class TextSizeTable {
 public:
  TextSizeTable();

  std::optional<TextSize> Get(int size) const;
  bool Set(int size, TextSize codes);  // Keeps the low byte of each.

 private:
  std::array<TextSize, kTextSizeCount> sizes_;
};

// The photoplotter's D-codes, by size in mils. An empty cell holds 0.
class ApertureTable {
 public:
  std::optional<int> Get(int size, ApertureColumn column) const;
  bool Set(int size, ApertureColumn column, int value);

  // The smallest size, from 1, that has the D-code in that column.
  std::optional<int> SizeOf(int d_code, ApertureColumn column) const;

 private:
  static constexpr int kColumnCount = 4;

  static bool HasCell(int size, ApertureColumn column);

  std::array<std::array<int, kColumnCount>, kLargestAperture + 1> cells_{};
};

// Nine entries a side, counted from 1: four cursor grids, the number of the one in use, and the
// spacing of the raster dots.
class GridTable {
 public:
  std::optional<int> Get(int index) const;
  bool Set(int index, int value);
  int RasterSpacing(bool schematic_side) const;

 private:
  static constexpr int kEntriesPerSide = 9;

  std::array<int, 2 * kEntriesPerSide> entries_{100, 50, 25, 5, 3, 100, 0, 0, 0,  //
                                                50,  25, 10, 5, 2, 50,  0, 0, 0};
};

struct DisplayTables {
  TextSizeTable layout_text_sizes;
  TextSizeTable schematic_text_sizes;
  ApertureTable apertures;
  GridTable grids;
};

}  // namespace etchwork::host
