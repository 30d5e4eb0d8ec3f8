/*
 * Reads and sets the kernel's table of grid values and shows it in the cursor grid menu. One entry
 * holds the number of the grid in use, so finding a step takes two look-ups. The menu commands
 * work on the layout set, which has no entries before it.
 */
#include "placement/interactive/cursor_grid.h"

#include "placement/interactive/inches.h"
#include "placement/interactive/menus.h"

namespace etchwork::placement {
namespace {

// Entries 1 to 4 of the kernel's grid table are the grids themselves.
constexpr int kCursorGridCount = 4;
constexpr int kGridInUseEntry = 5;
constexpr int kRasterEntry = 6;

constexpr int kItemBelowGrids = 12;
constexpr MenuItem kRasterLabel{kCursorGridMenu, 6};

constexpr MenuItem ItemOfGrid(int grid) { return {kCursorGridMenu, kItemBelowGrids + grid}; }

void AskEntry(Placer& placer, std::string_view prompt, int entry) {
  if (const auto step = AskStep(placer.console, prompt, kMilsPerInch)) {
    placer.kernel.SetGridEntry(entry, *step);
    ShowCursorGrids(placer.kernel);
  }
}

}  // namespace

// For the schematic set 9 entries are skipped: entry 14 holds the number in use, and if that is 2,
// the step is in entry 11.
int CursorGridStep(Kernel& kernel, GridSet set) {
  const int before = static_cast<int>(set);
  return kernel.GetGridEntry(before + kernel.GetGridEntry(before + kGridInUseEntry));
}

void ShowCursorGrids(Kernel& kernel) {
  for (int grid = 1; grid <= kCursorGridCount; ++grid) {
    kernel.SetCaption(ItemOfGrid(grid), "Gr: " + InchText(kernel.GetGridEntry(grid), 0));
  }
  kernel.SelectMenuItem(ItemOfGrid(kernel.GetGridEntry(kGridInUseEntry)));
  kernel.SetCaption(kRasterLabel, "Dt: " + InchText(kernel.GetGridEntry(kRasterEntry), 0));
}

void ChooseCursorGrid(Placer& placer, const Event& event) {
  // The items of the grids follow one another, so item 14 means grid 2.
  placer.kernel.SetGridEntry(kGridInUseEntry, event.item - kItemBelowGrids);
}

void AskCursorGrid(Placer& placer) {
  // Within the layout set a grid's number is also its entry, so the answer changes the value of
  // the grid in use.
  AskEntry(placer, "Grid value (.001 - 1.0 inch) -> ", placer.kernel.GetGridEntry(kGridInUseEntry));
}

void AskRaster(Placer& placer) {
  AskEntry(placer, "Raster size (.001 - 1.0 inch) -> ", kRasterEntry);
}

}  // namespace etchwork::placement
