/*
 * Draws the aperture table in text mode and runs the check of a board against it.
 * ShowDatabaseCheck paints the frame, the closing line and the buttons once, then on each pass of
 * its loop redraws only the twelve table rows and waits for a button. Cells and marks are laid
 * over an empty table line, so the column numbers used here must agree with the box-drawing text,
 * and the row numbers with the height of the head.
 */
#include "postprocess/frame/aperture_sheet.h"

#include "platform/text.h"
#include "postprocess/frame/inches.h"

namespace etchwork::postprocess {
namespace {

constexpr int kAirgapRow = 2;
constexpr int kHeadRow = 3;
// The sizes take rows 9 to 20 and the closing line row 21, so one more row would run the table
// into the warning in row 22.
constexpr int kCheckRows = 12;
constexpr int kWarningRow = 22;
constexpr int kButtonRow = 23;
constexpr int kLegendRow = 24;

constexpr int kCodeWidth = 5;

constexpr Colours kSizeColours{kWhite, kBlack};
constexpr Colours kCodeColours{kWhite, kGreen};
constexpr Colours kWarningColours{kWhite, kMagenta};

enum Button { kReturn = 1000, kScrollDown, kScrollUp, kPrintUsed };

// Each mark starts one column inside its cell. The Text cell spans columns 29 to 32, so a mark of
// three characters from column 30 just fills it; a longer mark would overwrite the border.
constexpr struct {
  int use;
  int column;
} kMarkColumns[] = {
    {kUsedByTraces, 24},    {kUsedByTexts, 30}, {kUsedByBoardOutline, 35}, {kUsedBySilk, 41},
    {kUsedByRoundPads, 54}, {kUsedByVias, 60},  {kUsedBySquarePads, 74},
};

void ShowButtons(Frame& frame, const DatabaseCheck& check) {
  frame.fields.ClearHotFields();
  frame.fields.ShowHotField(kReturn, "Return", {kButtonRow, 5});
  frame.fields.ShowHotField(kScrollDown, "Scroll down", {kButtonRow, 15});
  frame.fields.ShowHotField(kScrollUp, "Scroll up", {kButtonRow, 30});
  // Without a print function the button is not offered, so the loop in ShowDatabaseCheck is never
  // told to call an empty one.
  if (check.print) frame.fields.ShowHotField(kPrintUsed, "Print used", {kButtonRow, 43});
}

void WarnOfOverflow(Frame& frame) {
  frame.screen.PrintAt({kWarningRow, 5}, " WARNING ! ", kWarningColours);
  frame.screen.Print(" With Airgap plot some sizes will exceed allowed range!");
  frame.speaker.Beep();
}

std::vector<int> UsedSizes(const ApertureUsage& usage) {
  std::vector<int> sizes;
  // Starts at 1 because size 0 needs no aperture. The sizes come out in ascending order, which is
  // the order of the rows on the screen.
  for (int size = 1; size <= kLargestAperture; ++size) {
    if (usage.uses[size] != 0) sizes.push_back(size);
  }
  return sizes;
}

}  // namespace

int CodeColumn(ApertureColumn column) {
  // Indexed by the enumerator's value, so the entries must stay in the order line, round flash,
  // square flash. Each code starts one column inside its cell.
  constexpr int kColumns[] = {16, 46, 66};
  return kColumns[static_cast<int>(column)];
}

std::vector<std::string> TableHead() {
  return {
      FromUtf8("╒════════════╦═════════════════════════════╦═══════════════════╦══════════════╕"),
      FromUtf8("│ APERTURE   ║D-CODE:     Used             ║D-CODE:  Used      ║D-CODE:  Used │"),
      FromUtf8("│   SIZE:    ║LINE        for:             ║ROUND    for:      ║SQUARE   for: │"),
      FromUtf8("│  inch/mm   ║       ┌─────┬────┬─────┬────╢PAD    ┌─────┬─────╢PAD    ┌──────┤"),
      FromUtf8("│            ║       │Trace│Text│Board│Silk║FLASH  │Comps│Vias ║FLASH  │Comps │"),
      FromUtf8("╞════════════╬═══════╪═════╪════╪═════╪════╬═══════╪═════╪═════╬═══════╪══════╡"),
  };
}

std::string EmptyTableLine() {
  return FromUtf8(
      "│            ║       │     │    │     │    ║       │     │     ║       │      │");
}

std::string ClosingTableLine() {
  return FromUtf8(
      "╘════════════╩═══════╧═════╧════╧═════╧════╩═══════╧═════╧═════╩═══════╧══════╛");
}

std::string SizeCell(int size) {
  // Size 12 gives " .012/  .305": five characters, the slash and six more, which fill the cell
  // between the borders exactly.
  const double inches = static_cast<double>(size) / kMilsPerInch;
  return RightAligned(FormatNumber(inches, 3), 5) + "/" +
         RightAligned(FormatNumber(inches * kMillimetresPerInch, 3), 6);
}

std::string DCodeCell(int d_code) {
  return FixedWidth(d_code == 0 ? "" : "D" + std::to_string(d_code) + "*", kCodeWidth);
}

std::string UsageMark(int uses, int use) {
  // `uses` holds the standard uses in its low bits and the same uses at airgap size eight bits
  // higher. The mask with kGrowingUses drops silk, which therefore never gets an "A".
  const std::string standard = (uses & use) ? "S" : "";
  // Right alignment keeps the "A" in the third place whether or not an "S" comes before it: "S A"
  // or "  A".
  return (uses & AtAirgapSize(use & kGrowingUses)) ? RightAligned(standard + " A", 3) : standard;
}

void ShowTableFrame(TextScreen& screen, int airgap) {
  screen.SetColour(kTextColours);
  screen.PrintAt({kAirgapRow, 1}, "Defined Airgap: ");
  screen.PrintAt({kAirgapRow, screen.CursorColumn()}, " " + InchAndMillimetreText(airgap, 5) + " ",
                 kBannerColours);
  screen.Print("  All sizes expressed in: <inch>/<mm>");

  int row = kHeadRow;
  for (const std::string& line : TableHead()) screen.PrintAt({row++, 1}, line);

  // The legend's letters have the colours that ShowApertureRow gives to marks without a D-code, so
  // the two must be changed together.
  screen.PrintAt({kLegendRow, 4}, "S", kBannerColours);
  screen.Print(" - missing D-code for standard plot.   ");
  screen.PrintAt({kLegendRow, 44}, "A", kBannerColours);
  screen.Print(" - missing D-code for airgap plot. ");
}

void ShowApertureRow(TextScreen& screen, int row, int size, const ApertureCodes& codes, int uses) {
  // The empty line goes first: it wipes what the row showed before scrolling and restores the
  // borders. A missing code or mark then needs no blanks of its own.
  screen.PrintAt({row, 1}, EmptyTableLine(), kTextColours);
  screen.PrintAt({row, 2}, SizeCell(size), kSizeColours);
  for (const ApertureColumn column :
       {ApertureColumn::kLine, ApertureColumn::kRoundFlash, ApertureColumn::kSquareFlash}) {
    const int d_code = codes.In(column);
    if (d_code != 0) screen.PrintAt({row, CodeColumn(column)}, DCodeCell(d_code), kCodeColours);
  }
  for (const auto& [use, column] : kMarkColumns) {
    // One D-code serves all uses of its column. A trace and a silk line of the same size both look
    // at the line code, and both stand out when it is missing.
    const bool has_code = codes.In(ColumnOfUse(use)) != 0;
    screen.PrintAt({row, column}, UsageMark(uses, use), has_code ? kTextColours : kBannerColours);
  }
}

void ShowDatabaseCheck(Frame& frame, const DatabaseCheck& check) {
  TextScreen& screen = frame.screen;
  const ApertureTable table = GetApertureTable(frame.kernel);
  const std::vector<int> sizes = UsedSizes(check.usage);

  ShowTableFrame(screen, check.airgap);
  screen.PrintAt({kFirstApertureRow + kCheckRows, 1}, ClosingTableLine());
  ShowButtons(frame, check);
  // Done before the loop, so that the beep sounds once and not at every scroll. The row drawing
  // below does not reach the warning's row.
  if (check.usage.overflowing != 0) WarnOfOverflow(frame);

  // `first` is the index in `sizes` of the size in the top row. Scrolling moves it by one row, not
  // by a page.
  for (std::size_t first = 0;;) {
    for (int line = 0; line < kCheckRows; ++line) {
      const int row = kFirstApertureRow + line;
      if (first + line < sizes.size()) {
        const int size = sizes[first + line];
        ShowApertureRow(screen, row, size, table[size], check.usage.uses[size]);
      } else {
        // Rows past the last size are blanked, since an earlier pass may have left a size there.
        screen.PrintAt({row, 1}, EmptyTableLine());
      }
    }

    const int button = frame.fields.WaitHotField().id;
    if (button == kReturn) return;
    // The last size can move up to the top row but not beyond it. With 14 sizes `first` stops at
    // 13, which leaves one size and eleven empty rows. The test adds to `first` rather than
    // subtracting from the count, which would wrap round when no size is used.
    if (button == kScrollDown && first + 1 < sizes.size()) ++first;
    // `first` is unsigned, so going below zero would wrap to a huge index.
    if (button == kScrollUp && first > 0) --first;
    if (button == kPrintUsed) check.print();
  }
}

}  // namespace etchwork::postprocess
