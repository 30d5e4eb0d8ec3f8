/*
 * Keeps grid and raster spacings in the kernel's grid table in its own units, and shows them in
 * inches as captions of the menu given in the options. GridCommand has AskSpacing turn the user's
 * inches into units, stores the result, and calls ShowSpacing. ShowSpacing reads the table again,
 * so the new value must be stored before the caption is drawn.
 */
#include "modules/grids.h"

#include <string>

#include "modules/units.h"
#include "platform/number_text.h"

namespace etchwork {
namespace {

// Each side has nine entries of the kernel's grid table: its four grids, then these.
constexpr int kEntriesOfSide = 9;
constexpr int kGridCount = 4;
constexpr int kGridInUseEntry = 5;
constexpr int kRasterEntry = 6;

constexpr int kRasterLabelItem = 6;
constexpr int kRasterItem = 7;
constexpr int kGridValueItem = 11;
constexpr int kItemBelowGrids = 12;  // Grid n is the item n above it, with its entry as value.

constexpr std::string_view kGridPrefix = "Gr:";
constexpr std::string_view kRasterPrefix = "Dt:";

// The same entry numbers serve both sides through this offset: the raster is entry 6 on the layout
// side and 6 + 9 = 15 on the schematic side.
int SideOffset(Kernel& kernel) { return IsSchematicSide(kernel) ? kEntriesOfSide : 0; }

int GridInUse(Kernel& kernel) { return kernel.GetGridEntry(SideOffset(kernel) + kGridInUseEntry); }

}  // namespace

// Takes two look-ups, since the entry in use holds a grid's number and not its spacing. On the
// schematic side, a 2 in entry 14 leads to the spacing in entry 11.
int CurrentGrid(Kernel& kernel) {
  return kernel.GetGridEntry(SideOffset(kernel) + GridInUse(kernel));
}

GridControl::GridControl(Frame& frame, const GridOptions& options)
    : frame_(frame), kernel_(frame.kernel), options_(options) {}

void GridControl::ShowGridItems() {
  for (int grid = 1; grid <= kGridCount; ++grid) {
    const int item = kItemBelowGrids + grid;
    // The cell's value is the table entry as it stands, with no offset added here; an item with 0
    // keeps its caption.
    const int entry = kernel_.GetMenuCell({menu(), item}).value;
    if (entry != 0) ShowSpacing(item, kGridPrefix, entry);
  }
  kernel_.SelectMenuItem({menu(), kItemBelowGrids + GridInUse(kernel_)});
  ShowSpacing(kRasterLabelItem, kRasterPrefix, SideOffset(kernel_) + kRasterEntry);
}

void GridControl::GridCommand(const Event& event) {
  const int offset = SideOffset(kernel_);
  frame_.speaker.Tone(kWarningTone);

  if (event.item == kRasterItem) {
    if (const auto spacing = AskSpacing(options_.raster_prompt)) {
      kernel_.SetGridEntry(offset + kRasterEntry, *spacing);
      ShowSpacing(kRasterLabelItem, kRasterPrefix, offset + kRasterEntry);
    }
  } else if (event.item == kGridValueItem) {
    if (const auto spacing = AskSpacing(options_.grid_prompt)) {
      const int grid = GridInUse(kernel_);
      kernel_.SetGridEntry(offset + grid, *spacing);
      ShowSpacing(kItemBelowGrids + grid, kGridPrefix, offset + grid);
    }
  } else if (event.item > kItemBelowGrids) {
    // Picking item 14 puts 14 - 12 = 2 in the entry in use; the spacings themselves stay as they
    // are.
    kernel_.SetGridEntry(offset + kGridInUseEntry, event.item - kItemBelowGrids);
    kernel_.CloseMenu();
  }
}

std::optional<int> GridControl::AskSpacing(std::string_view prompt) {
  const Answer answer = frame_.dialogue.PromptLine(prompt);
  frame_.dialogue.ClearMessage();
  if (answer.empty()) return std::nullopt;

  double inches = TextValue(answer.text);
  // Too large a value is cut to one inch with a beep and still taken, but one that rounds to zero
  // units or less is refused. At 1000 units to the inch, .025 would give 25 and .0004 would give
  // 0.
  if (inches > 1) {
    frame_.speaker.Beep();
    inches = 1;
  }
  const int spacing = Round(inches * UnitsSetup(kernel_).per_inch);
  if (spacing <= 0) {
    frame_.speaker.Tone(kRefusalTone);
    return std::nullopt;
  }
  return spacing;
}

void GridControl::ShowSpacing(int item, std::string_view prefix, int entry) {
  const double inches =
      static_cast<double>(kernel_.GetGridEntry(entry)) / UnitsSetup(kernel_).per_inch;
  kernel_.SetCaption({menu(), item}, std::string(prefix) + FormatNumber(inches, 3));
  kernel_.RedrawMenuItem({menu(), item});
}

}  // namespace etchwork
