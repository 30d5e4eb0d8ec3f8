/*
 * Checks each artwork's sizes against the aperture table and shows the outcome as a table with
 * coloured marks. Diagnose must run before anything reads the results; it fills a kernel slot, and
 * the presence of that slot tells later calls that the work is done. The report and the question
 * before a plot both read that slot, while the overflow flag is kept in the object. The
 * constructor deletes the slot, so each new object starts with a fresh examination.
 */
#include "postprocess/photoplot/aperture_diagnostics.h"

#include <span>

#include "modules/board_name.h"
#include "platform/text.h"
#include "postprocess/artworks/airgap_parameters.h"
#include "postprocess/artworks/aperture_census.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::postprocess {
namespace {

// An element for each artwork: its layer, twice its airgap, the uses found, the uses missing.
constexpr SlotId kDiagnosticsSlot{7000};

constexpr int kFirstRow = 6;
// Artworks start on rows 6, 8 and so on to 20, which makes eight to a page, the last one using row
// 21 for its airgap sizes.
constexpr int kLastRow = 21;
constexpr int kRowsPerArtwork = 2;
// This column and the width of 8 follow the bars in the printed heading: the Traces column begins
// at 20, the next at 28. Change them together with the heading.
constexpr int kFirstUseColumn = 20;
constexpr int kUseColumnWidth = 8;
constexpr int kTitleWidth = 14;
constexpr int kLegendRow = 24;
constexpr TextPosition kAnswerPlace{23, 10};

constexpr Colours kGoodColours{kWhite, kGreen};
constexpr Colours kGoodTitleColours{kWhite, kCyan};

constexpr std::string_view kMissingNotice[] = {
    " For  some widths/diameters/sizes, D-codes are not defined. ",
    " Items with sizes for which D-codes are missing will not be ",
    " plotted.",
    " To find out  which aperture(s) are missing go to:",
    " 1. DEF.ARTWRK - define Artwork Contents & Layout.",
    " 2. DISP.INFO/ADIAGNOST. - diagnostics for selected layer.",
    " To add missing D-codes to APERTURE TABLE file, execute:",
    " 1. APERTURE function for APERTURE TABLE file update menu.",
    " 2. Update and save APERTURE TABLE file.",
};

// The example in the text is .255 less an airgap of .012 on both sides, which leaves .231 inch.
constexpr std::string_view kOverflowNotice[] = {
    " Some widths/diameter/sizes calculated for Airgap mode plot ",
    " exceed allowed range of.255inch/6.477mm.",
    " For ex.if airgap size is .012inch/.305mm, then none of pad ",
    " diameters/sizes or trace segment  widths on layers plotted ",
    " in Airgap mode may exceed the range of .231inch/5.867mm.",
    " If the plotting is executed,the airgap for all these items ",
    " will be to small or equal to zero.",
    " Check your design for items which ma cause above described ",
    " problem, make necessary changes end repeat postprocessing. ",
};

void ShowHeading(Frame& frame) {
  TextScreen& screen = frame.screen;
  const std::string rule = Repeated('-', TextScreen::kColumns - 1);
  screen.PrintLine("Board: " + FixedWidth(GetFirstPageName(frame.kernel), kNameLength) +
                   " APERTURES - ABBREVIATED DIAGNOSTICS    Aperture Table: " +
                   FixedWidth(ApertureTableName(frame.kernel), kNameLength));
  screen.PrintLine(rule);
  screen.PrintLine("|Layer/           |Traces |Comp.Pads      |Vias   |Board  |Comp   |Text    |");
  screen.PrintLine("|Airgap           |       |Round  |Square |Round  |Outline|Outline|        |");
  screen.PrintLine(rule);

  screen.PrintAt({kLegendRow, 2}, "F", kTitleColours);
  screen.Print(" Plot item found ");
  screen.PrintAt({kLegendRow, 22}, "O.K.", kGoodColours);
  screen.Print(" All Apertures Defined ");
  screen.PrintAt({kLegendRow, 50}, "MSNG", kBannerColours);
  screen.Print(" Aperture D-code(s) missing");
}

// Steps through the uses one bit at a time, so their flags have to be consecutive bits in the
// order of the heading's columns. The second row of an artwork looks up the same uses in their
// airgap-size bits.
void ShowUses(TextScreen& screen, int row, const SlotElement& result, bool at_airgap_size) {
  int column = kFirstUseColumn;
  for (int standard = kUsedByTraces; standard <= kUsedByTexts; standard <<= 1) {
    const int use = at_airgap_size ? AtAirgapSize(standard) : standard;
    // A use that was not found leaves its cell blank, but the column still moves on below.
    if (result.c & use) {
      const bool is_missing = (result.d & use) != 0;
      screen.PrintAt({row, column}, "F ", kTitleColours);
      screen.PrintAt({row, column + 2}, is_missing ? "MSNG" : "O.K.",
                     is_missing ? kBannerColours : kGoodColours);
    }
    column += kUseColumnWidth;
  }
}

void ShowArtwork(Frame& frame, int row, const SlotElement& result) {
  const std::string title = FixedWidth(LayerTitle(frame.kernel, LayerOf(result.a)), kTitleWidth);
  // One missing size, standard or at airgap size, is enough to give the whole title the warning
  // colours.
  frame.screen.PrintAt({row, 1}, title, result.d == 0 ? kGoodTitleColours : kBannerColours);
  ShowUses(frame.screen, row, result, false);
  // Zero stands for an artwork without airgap, whose second row stays empty.
  if (result.b == 0) return;

  // The slot holds twice the airgap, so 24 is shown as 12 mils.
  frame.screen.PrintAt({row + 1, 1}, InchAndMillimetreText(result.b / 2, 5));
  ShowUses(frame.screen, row + 1, result, true);
}

// Nine lines with a blank one above and below fill rows 12 to 22, just over the prompt in row 23.
// A second notice of the same length covers the first completely.
void ShowNotice(Frame& frame, std::span<const std::string_view> lines) {
  constexpr int kWidth = 60;
  TextPosition at{12, 10};
  const auto show = [&](std::string_view line) {
    frame.screen.PrintAt(at, FixedWidth(line, kWidth), {kWhite, kMagenta});
    ++at.row;
  };

  show("");
  for (const std::string_view line : lines) show(line);
  show("");
  frame.speaker.Beep();
  frame.fields.WaitContinue(kAnswerPlace);
}

}  // namespace

ApertureDiagnostics::ApertureDiagnostics(Frame& frame) : frame_(frame), kernel_(frame.kernel) {
  // Results that are still in the database would otherwise pass for those of the present board.
  kernel_.DeleteSlot(kDiagnosticsSlot);
}

void ApertureDiagnostics::ApertureReport() {
  Diagnose();
  ShowReport();
  ReturnToGraphics(frame_);
}

bool ApertureDiagnostics::ConfirmPlot() {
  Diagnose();
  // Overflowing sizes are stored among the missing ones, so they too lead to the report and the
  // question.
  if (!IsAnyMissing()) return true;

  ShowReport();
  const bool anyway =
      frame_.fields.AskYesNoFields("Do You wish to plot Artwork anyway: ", kAnswerPlace);
  ReturnToGraphics(frame_);
  return anyway;
}

void ApertureDiagnostics::Diagnose() {
  // The slot is created before the artworks are read, so a board without artworks also counts as
  // examined and is not searched again.
  if (kernel_.FindSlot(kDiagnosticsSlot)) return;
  kernel_.CreateSlot(kDiagnosticsSlot, "");

  // The definitions are read from the artwork page. The board page is selected again before the
  // early return and before the census.
  kernel_.SelectPage(kArtworkPage);
  const std::vector<ArtworkDefinition> artworks = ReadArtworks(kernel_);
  kernel_.SelectPage(kBoardPage);
  if (artworks.empty()) return;

  const ApertureCensus census(frame_);
  const ApertureTable table = GetApertureTable(kernel_);
  for (const ArtworkDefinition& artwork : artworks) {
    const std::string title = LayerTitle(kernel_, artwork.layer);
    frame_.dialogue.ShowStatusNote("Checking <" + title + "> for Airgap");
    const int airgap = AirgapOf(kernel_, artwork);

    frame_.dialogue.ShowStatusNote("Diagnosting <" + title + "> ");
    const ApertureUsage usage = census.UsageOf(artwork.layer, airgap);
    // Gathered over all artworks, since the slot does not keep overflowing sizes apart from
    // missing ones.
    overflow_ = overflow_ || usage.overflowing != 0;
    kernel_.PutSlotElement(kDiagnosticsSlot, {.a = LayerNumber(artwork.layer),
                                              .b = 2 * airgap,
                                              .c = usage.Found(),
                                              .d = usage.Missing(table) | usage.overflowing});
  }
  frame_.dialogue.ShowStatusNote("");
}

bool ApertureDiagnostics::IsAnyMissing() {
  return std::ranges::any_of(kernel_.SlotElements(kDiagnosticsSlot),
                             [](const SlotElement& result) { return result.d != 0; });
}

void ApertureDiagnostics::ShowReport() {
  frame_.LeaveGraphics();
  ShowHeading(frame_);

  int row = kFirstRow;
  for (const SlotElement& result : kernel_.SlotElements(kDiagnosticsSlot)) {
    // Tested before the next artwork is shown, so a full page is not followed by an empty one.
    // Clearing runs upwards and leaves `row` at the first row again.
    if (row > kLastRow) {
      frame_.fields.WaitContinue(kAnswerPlace);
      while (row > kFirstRow) frame_.fields.ClearRow(--row);
    }
    ShowArtwork(frame_, row, result);
    row += kRowsPerArtwork;
  }
  frame_.fields.WaitContinue(kAnswerPlace);

  // Each notice waits for the user, so when both apply they appear one after the other.
  if (IsAnyMissing()) ShowNotice(frame_, kMissingNotice);
  if (overflow_) ShowNotice(frame_, kOverflowNotice);
}

}  // namespace etchwork::postprocess
