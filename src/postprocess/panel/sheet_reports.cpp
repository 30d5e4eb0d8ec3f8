/*
 * Prints text screens in place of the graphics: each report leaves graphics, writes its rows, and
 * comes back through ReturnToGraphics. The offsets list pages through the artworks and, unless
 * cancelled, runs on into the layout information, which then does the return for both. Text is
 * either placed at a fixed row and column or continues at the cursor, so within a row the order of
 * the print calls decides where words land. All values are read from the editor's job or from the
 * kernel at the time of the call, and nothing here changes them.
 */
#include "postprocess/panel/sheet_reports.h"

#include "modules/board_name.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/artworks/airgap_parameters.h"
#include "postprocess/artworks/aperture_census.h"
#include "postprocess/frame/aperture_sheet.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::postprocess {
namespace {

constexpr int kAnswerRow = 23;
constexpr TextPosition kContinuePlace{kAnswerRow, 2};

constexpr int kLeftHalf = 1;
constexpr int kRightHalf = 40;

constexpr Colours kModeColours{kWhite, kGreen};
constexpr Colours kNameColours{kLightGrey, kBlack};

// Continues the current row in other colours: PrintAt needs a place, so it is given the one where
// the last print ended.
void PrintIn(TextScreen& screen, Colours colours, std::string_view text) {
  screen.PrintAt({screen.CursorRow(), screen.CursorColumn()}, text, colours);
}

// Both numbers are padded to a fixed width, so that an X line and the Y line below it stay
// aligned. 2.5 inches are followed by 63.5 mm.
std::string LengthText(std::string_view axis, double inches) {
  return std::string(axis) + RightAligned(FormatNumber(inches, 3), 6) + kInchMark + " " +
         RightAligned(FormatNumber(inches * kMillimetresPerInch, 2), 7) + "mm";
}

// A label and its value, in one half of the screen.
void ShowEntry(TextScreen& screen, TextPosition at, std::string_view label,
               std::string_view value) {
  screen.PrintAt(at, label);
  // Only kLeftHalf puts the value in column 20. Any other label column counts as the right half
  // and gives column 60.
  screen.PrintAt({at.row, at.column == kLeftHalf ? 20 : 60}, value, kTitleColours);
}

// Takes two rows, X on the given one and Y below it. The next entry in the same half must
// therefore start at least two rows further down.
void ShowLengths(TextScreen& screen, TextPosition at, Inches lengths, std::string_view label,
                 std::string_view second_label = {}) {
  ShowEntry(screen, at, label, LengthText("X:", lengths.x));
  ShowEntry(screen, {at.row + 1, at.column}, second_label, LengthText("Y:", lengths.y));
}

// Finds how far the artworks reach from the main offset, in X and Y separately, with one inch to
// spare. With a main offset of 1, a position of 6 and an artwork 4 wide, the reach is 6 - 1 + 4 +
// 1 = 10 inches. The two maxima may come from different artworks. Parked artworks have to be
// removed by the caller, or their positions would count too.
Inches RequiredArea(const SheetEditor& editor, const std::vector<ArtworkDefinition>& processed) {
  constexpr Inches kMargin{1, 1};
  Inches area;
  for (const ArtworkDefinition& artwork : processed) {
    const Inches reach =
        artwork.position - editor.job().main_offset + editor.sizes().artwork + kMargin;
    area = {std::max(area.x, reach.x), std::max(area.y, reach.y)};
  }
  return area;
}

void ShowDevice(TextScreen& screen, const PlotTarget& target) {
  // Indexed by the number of the output channel, so the order of these names must follow that of
  // the enumeration.
  constexpr std::string_view kChannels[] = {"Disk file ", "Serial Port", "Parallel Port"};
  screen.Print("Plotting device: ");
  screen.Print(target.IsPen() ? "Penplotter " : "GERBER type phottoplotter ");
  screen.Print("   Output channel:  ");
  screen.Print(kChannels[static_cast<int>(target.channel)]);
}

void ShowSizes(TextScreen& screen, const JobParameters& job, const SheetSizes& sizes,
               Inches required) {
  ShowLengths(screen, {3, kLeftHalf}, sizes.board, "Board dimensions: ");
  ShowLengths(screen, {3, kRightHalf}, sizes.artwork, "Single artwork: ", "dimensions:");
  ShowEntry(screen, {5, kRightHalf}, "Scale S:1 :", "S: " + FormatNumber(job.target.scale, 2));
  ShowLengths(screen, {6, kRightHalf}, job.steps.reference_shift, "Reference shift:");
  ShowLengths(screen, {8, kLeftHalf}, job.target.sheet, "Plotter size:");
  ShowLengths(screen, {8, kRightHalf}, required,
              job.target.IsPen() ? "Required sheet:" : "Required film area:");
  ShowLengths(screen, {10, kLeftHalf}, job.main_offset, "Main Offset:", "(in Multiplace)");
  ShowLengths(screen, {10, kRightHalf}, job.gap, "Interartwork Gap:", "(in Multiplace)");
  ShowEntry(screen, {12, kRightHalf}, "Columns:", "X:" + NumberText(job.columns));
  // The rows from 13 on describe the copies within an artwork and stay blank when step and repeat
  // is off.
  if (!job.steps.on) return;

  ShowEntry(screen, {13, kLeftHalf}, "Multisteps:", "X:" + NumberText(job.steps.columns));
  ShowEntry(screen, {14, kLeftHalf}, "(within artwork)", "Y:" + NumberText(job.steps.rows));
  ShowLengths(screen, {13, kRightHalf}, job.steps.distance, "Intersubartwork ", "Distance:");
}

// Starts at the cursor, behind the mode on the artwork's first row, and then fills the two rows
// below from column 1. The position in column 50 shares the first two of these rows.
void ShowAirgapSettings(TextScreen& screen, int row, const AirgapParameters& parameters) {
  screen.Print(" Ref.Net: ");
  PrintIn(screen, kModeColours, parameters.net_name);
  screen.PrintAt({row + 1, 1}, parameters.airgap.text + "  " + parameters.thrupass.text,
                 kModeColours);
  screen.PrintAt({row + 2, 1},
                 parameters.via_heat_relief.text + " " + parameters.pad_heat_relief.text + " " +
                     parameters.smd_airgap.text,
                 kModeColours);
}

void ShowOffset(Frame& frame, int row, const ArtworkDefinition& artwork) {
  constexpr int kRemarkColumn = 35;
  constexpr int kValueColumn = 50;

  TextScreen& screen = frame.screen;
  screen.PrintAt({row, 1}, LayerTitle(frame.kernel, artwork.layer), kTitleColours);
  // A parked artwork takes one row only; its airgap settings and position are not read or shown.
  if (artwork.IsParked()) {
    return screen.PrintAt({row, kRemarkColumn}, "Outside plotter area - not processed");
  }

  // Has to follow the layer title directly, since it is printed where the title ended.
  screen.Print(" Mode: ");
  PrintIn(screen, kModeColours, artwork.airgap ? " Airgap Plot" : " Standard ");
  if (artwork.airgap) {
    ShowAirgapSettings(screen, row, ReadAirgapParameters(frame.kernel, artwork.component));
  }
  screen.PrintAt({row, kValueColumn}, LengthText("X:", artwork.position.x), kTitleColours);
  screen.PrintAt({row + 1, kValueColumn}, LengthText("Y:", artwork.position.y), kTitleColours);
}

// False when the user cancels.
bool ListOffsets(Frame& frame) {
  constexpr int kFirstRow = 2;
  // Five artworks of four rows fill rows 2 to 21 at most, which keeps them clear of the prompt in
  // row 23.
  constexpr int kArtworksPerPage = 5;

  frame.screen.Print("Artwork offsets for layers:");
  int row = kFirstRow;
  int on_page = 0;
  for (const ArtworkDefinition& artwork : ReadArtworks(frame.kernel)) {
    // Tested before an artwork is shown, so the question comes only when there is a sixth one for
    // the next page. A list of exactly five goes straight to the closing prompt.
    if (on_page++ == kArtworksPerPage) {
      frame.screen.Locate(kContinuePlace);
      if (!frame.fields.AskContinueCancel()) return false;
      // Clears upwards from the prompt's row 23 to row 2 and leaves `row` at 2, where the next
      // page begins. The heading above is kept.
      for (row = kAnswerRow + 1; row > kFirstRow;) frame.fields.ClearRow(--row);
      // The artwork in hand is already the first of the new page, hence 1 and not 0.
      on_page = 1;
    }
    ShowOffset(frame, row, artwork);
    row += artwork.IsParked() ? 2 : 4;
  }
  frame.fields.WaitContinue(kContinuePlace);
  return true;
}

}  // namespace

void ShowLayoutInformation(SheetEditor& editor) {
  Frame& frame = editor.frame;
  std::vector<ArtworkDefinition> artworks = ReadArtworks(frame.kernel);
  // Counted before the parked artworks are dropped, because the heading gives both the defined and
  // the processed number.
  const int defined = static_cast<int>(artworks.size());
  std::erase_if(artworks, std::mem_fn(&ArtworkDefinition::IsParked));

  frame.LeaveGraphics();
  frame.screen.PrintLine("Board name: " + GetFirstPageName(frame.kernel) +
                         "   Defined artworks:" + NumberText(defined) +
                         "  Processed artworks:" + NumberText(static_cast<int>(artworks.size())));
  ShowDevice(frame.screen, editor.job().target);
  ShowSizes(frame.screen, editor.job(), editor.sizes(), RequiredArea(editor, artworks));
  frame.fields.WaitContinue(kContinuePlace);
  ReturnToGraphics(frame);
}

void ShowArtworkOffsets(SheetEditor& editor) {
  editor.frame.LeaveGraphics();
  // ShowLayoutInformation goes back to graphics by itself, so only the cancelled list needs the
  // call below.
  if (ListOffsets(editor.frame)) return ShowLayoutInformation(editor);
  ReturnToGraphics(editor.frame);
}

void CheckArtworkApertures(Frame& frame, const ArtworkDefinition& artwork) {
  const std::string title = LayerTitle(frame.kernel, artwork.layer);
  const int airgap = AirgapOf(frame.kernel, artwork);
  frame.dialogue.ShowStatusNote("Processing <" + title + "> diagnostics");
  // The census runs while the graphics and the status note are still on view; the text screen is
  // opened once the result is there.
  const ApertureUsage usage = ApertureCensus(frame).UsageOf(artwork.layer, airgap);
  frame.dialogue.ShowStatusNote("");

  frame.LeaveGraphics();
  const std::pair<std::string_view, std::string> heading[] = {
      {"Board: ", GetFirstPageName(frame.kernel)},
      {"   ", title},
      {" check against Aperture Table file: ", ApertureTableName(frame.kernel)},
  };
  for (const auto& [label, name] : heading) {
    frame.screen.Print(label);
    PrintIn(frame.screen, kNameColours, " " + name + " ");
  }
  ShowDatabaseCheck(frame, {usage, airgap});
  ReturnToGraphics(frame);
}

}  // namespace etchwork::postprocess
