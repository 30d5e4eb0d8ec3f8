/*
 * Draws two screens that set pad diameters against hole diameters. One pages through the
 * combinations that the census listed for component pads, the other shows the via defaults with
 * their D-codes, read from the kernel. Both use ShowEntry to colour a hole by whether it fits its
 * pad, and both end by waiting for a hot field.
 */
#include "postprocess/apertures/pad_screens.h"

#include <algorithm>

#include "platform/text.h"
#include "postprocess/frame/aperture_sheet.h"
#include "postprocess/frame/size_text.h"

namespace etchwork::postprocess {
namespace {

constexpr Colours kSizeColours{kWhite, kBlack};
constexpr Colours kGoodColours{kWhite, kGreen};
constexpr Colours kUnplottedColours{kWhite, kCyan};
constexpr Colours kLayerColours{kBlack, kWhite};

constexpr TextPosition kUnitNotePlace{3, 5};
constexpr std::string_view kUnitNote = "All diameters expressed in: <inch>/<mm>";
constexpr std::string_view kContinue = " Continue.... ";

constexpr int kLabelColumn = 2;
constexpr int kLegendColumn = 3;

std::string Diameter(int mils, int inch_width) {
  return InchDigits(mils, inch_width) + kInchMark + "/" + MillimetreDigits(mils, 3, 6) + "mm ";
}

// The good and bad colours here are the ones that ShowEntry and ShowViaAperture use, and have to
// change together with them.
void ShowLegend(TextScreen& screen, int row, std::string_view size, std::string_view good,
                std::string_view bad) {
  screen.PrintAt({row, kLegendColumn}, size, kSizeColours);
  screen.Print("   ");
  PrintIn(screen, kGoodColours, good);
  screen.Print("   ");
  PrintIn(screen, kBannerColours, bad);
}

void ShowHoleLegend(TextScreen& screen, int row) {
  ShowLegend(screen, row, " Pad diameter ", " Hole < Pad   ", " Hole > Pad   ");
}

void ShowEntry(TextScreen& screen, TextPosition at, const PadAndHole& entry) {
  screen.PrintAt(at, Diameter(entry.pad, 6), kSizeColours);
  // Only a hole wider than its pad gets the banner colours, such as 50 in a pad of 40; equal sizes
  // count as good.
  PrintIn(screen, entry.pad < entry.hole ? kBannerColours : kGoodColours, Diameter(entry.hole, 6));
  // The result is not checked, so the entry's layer has to be one of kPadLayers, as it is for the
  // census entries and the via sizes.
  PrintIn(screen, kLayerColours,
          std::ranges::find(kPadLayers, entry.layer, &PadLayer::layer)->code);
}

void ShowViaAperture(Design& design, int size) {
  TextScreen& screen = design.screen;
  // A size of zero means that the layer has no via pad, so no D-code is looked up.
  if (size == 0) return PrintIn(screen, kUnplottedColours, "    <not plotted>   ");

  // Zero stands for a size that has no round flash in the table.
  const int d_code = design.kernel.GetApertureEntry(size, ApertureColumn::kRoundFlash);
  screen.Print("    aperture:       ");
  PrintIn(screen, d_code != 0 ? kGoodColours : kBannerColours,
          RightAligned(d_code != 0 ? TrimmedRight(DCodeCell(d_code)) : "undef", 6));
}

void ShowViaSizes(Design& design) {
  constexpr int kTitleRow = 5;
  constexpr int kSizeColumn = 20;
  constexpr int kLargestTitleRow = 14;
  constexpr int kLargestRow = 16;

  TextScreen& screen = design.screen;
  screen.PrintAt(kUnitNotePlace, kUnitNote);
  screen.PrintAt({kTitleRow, 1}, "Via hole pads:");

  const PadSizes sizes = design.kernel.GetViaDefaults();
  // Starts with a pad of zero on the first layer, so there is a valid entry to show even if every
  // size is zero.
  PadAndHole largest{kPadLayers[0].layer, 0, sizes.hole};
  int row = kTitleRow;
  for (const PadLayer& pad : kPadLayers) {
    const int size = sizes.On(pad.layer);
    // The row moves on before it is used, which puts the five sizes on rows 6 to 10, above the
    // legend on row 12.
    screen.PrintAt({++row, kLabelColumn}, pad.title);
    screen.PrintAt({row, kSizeColumn}, Diameter(size, 4), kSizeColours);
    ShowViaAperture(design, size);
    // Of equal sizes the first in kPadLayers stays: if the component and solder layers both have
    // 60 as the largest, the component layer is shown.
    if (size > largest.pad) largest = {pad.layer, size, sizes.hole};
  }

  screen.PrintAt({kLargestTitleRow, 1}, "Maximunm Via pad/hole combination:");
  ShowEntry(screen, {kLargestRow, kSizeColumn}, largest);
}

}  // namespace

void ShowHoleDiameters(Design& design) {
  constexpr int kFirstRow = 5;
  constexpr int kRows = 16;
  constexpr int kSecondColumn = 41;
  constexpr int kLegendRow = 22;
  constexpr int kFieldRow = 24;

  TextScreen& screen = design.screen;
  design.ShowHeading("Component Pad/Drilled Hole diameter combinations ");
  screen.PrintAt(kUnitNotePlace, kUnitNote);
  ShowHoleLegend(screen, kLegendRow);

  int shown = 0;
  for (const PadAndHole& entry : design.census.pads) {
    // Pads without a hole are in the census for their sizes, but have no combination to show.
    if (entry.hole == 0) continue;
    // Tested before an entry is drawn, so a list of exactly 32 does not ask for an empty second
    // page.
    if (shown == 2 * kRows) {
      design.WaitForField(" Next page... ", kFieldRow);
      // Clears only the list's rows; the heading, the unit note and the legend stay for the next
      // page.
      for (int row = 0; row < kRows; ++row) design.frame.fields.ClearRow(kFirstRow + row);
      shown = 0;
    }
    // Fills the left column from top to bottom, then the right one: with 20 entries shown, the
    // next goes to row 5 + 20 % 16 = 9 in column 41.
    ShowEntry(screen, {kFirstRow + shown % kRows, shown < kRows ? kLabelColumn : kSecondColumn},
              entry);
    ++shown;
  }
  design.WaitForField(kContinue, kFieldRow);
}

void ShowViaPads(Design& design) {
  constexpr int kPlotLegendRow = 12;
  constexpr int kHoleLegendRow = 20;
  constexpr int kFieldRow = 23;

  TextScreen& screen = design.screen;
  design.ShowHeading("Via pad sizes and corresponding D-CODES");
  ShowLegend(screen, kPlotLegendRow, " Data base size ", " Photoplotted ", " Not photoplotted ");
  ShowHoleLegend(screen, kHoleLegendRow);

  if (design.kernel.CountVias() == 0) {
    screen.PrintAt(kUnitNotePlace, "No vias defined in database");
  } else {
    ShowViaSizes(design);
  }
  design.WaitForField(kContinue, kFieldRow);
}

}  // namespace etchwork::postprocess
