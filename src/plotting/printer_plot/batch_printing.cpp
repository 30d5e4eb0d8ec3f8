/*
 * Prints the files of one batch list in their order, through the same PrintJob that the menus work
 * on. PrintBatchList takes the list's name from the menu, has the list read as a whole, shows it
 * on the text screen for confirmation and then hands its entries to PrintEntry. An entry is
 * printed by putting its directory, name, layer and style where the menu commands keep theirs,
 * because PrintCurrentFile looks there. The menus and the job therefore keep the settings of the
 * last entry that was found.
 */
#include "plotting/printer_plot/batch_printing.h"

#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "plotting/generic_format/layer_extensions.h"
#include "plotting/printer_plot/batch_list.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/output_menu.h"

namespace etchwork::plotting::printing {
namespace {

// Where a list stands on the text screen, column after column.
struct Columns {
  int first_row = 0;
  int rows = 0;
  int width = 0;

  // Fills a column downwards before starting the next: with 13 rows from row 3 and a width of 40,
  // index 12 stands at row 15, column 1, and index 13 at row 3, column 41.
  TextPosition Place(int index) const {
    return {first_row + index % rows, 1 + index / rows * width};
  }
};

// Two columns of 13 rows hold 26 entries, one more than kMostBatchEntries, and end at row 15,
// clear of the legend.
constexpr Columns kEntryColumns{3, 13, 40};
constexpr Columns kLegendColumns{17, 5, 26};
constexpr int kAnswerRow = 23;

constexpr std::string_view kLegend[] = {
    " 1 - Single Page Plot    ", " 2 - Double Page Plot    ", " 3 - Scaled              ",
    " 4 - Artwork Plot        ", " n - Plotting Scale n:1  ", " 0 - Standard Artwork    ",
    " 1 - Airgap Artwork      ", " 0 - Via Ref. Pads OFF   ", " 1 - Via Ref. Pads ON    ",
    " 0 - Comp. Ref. Pads OFF ", " 1 - Comp. Ref. Pads ON  ", " a - Size of the Airgap  ",
    " t - Size of the Thrupass"};

std::string EntryText(Kernel& kernel, const BatchEntry& entry) {
  constexpr int kFileWidth = 12;
  constexpr int kScaleWidth = 5;
  const PrintStyle& style = entry.style;
  const auto digit = [](bool on) { return on ? " 1" : " 0"; };

  std::string text = " " + FixedWidth(entry.name + entry.extension, kFileWidth) +
                     NumberText(static_cast<int>(style.mode));
  // Relies on the order of PrintMode: kScaled and kArtwork, the two highest, are the modes listed
  // with a scale.
  if (style.mode >= PrintMode::kScaled) text += FixedWidth(NumberText(style.scale), kScaleWidth);
  if (style.mode == PrintMode::kArtwork) text += digit(style.airgap_artwork);
  if (style.IsAirgapArtwork()) {
    text.append(digit(style.via_relief)).append(digit(style.pad_relief));
    text += " " + GapText(kernel, style.airgap) + " " + GapText(kernel, style.thrupass);
  }
  return text;
}

bool ConfirmList(Frame& frame, const std::string& name, const std::vector<BatchEntry>& entries) {
  TextScreen& screen = frame.screen;
  frame.LeaveGraphics();
  frame.fields.ClearScreen();
  screen.PrintAt({1, 2}, "Executing PRINTER PLOTTING according to list in:" + name, kTitleColours);

  int index = 0;
  for (const BatchEntry& entry : entries) {
    screen.PrintAt(kEntryColumns.Place(index++), EntryText(frame.kernel, entry), kFieldColours);
  }
  index = 0;
  for (const std::string_view line : kLegend) screen.PrintAt(kLegendColumns.Place(index++), line);
  // After the loop `index` is 13, the place behind the last legend text: row 20, column 53.
  screen.PrintAt(kLegendColumns.Place(index), UnitsSetup(frame.kernel).inches
                                                  ? "   Sizes in: <inch>      "
                                                  : "   Sizes in: <mm>        ");

  screen.Locate({kAnswerRow, 1});
  // Enter goes on: a run by request, with nobody there, must not give up the whole list.
  const bool confirmed = frame.fields.AskContinueCancel(/*continue_current=*/true);
  postprocess::ReturnToGraphics(frame);
  return confirmed;
}

// Unless it was printed or stopped, this leaves the reason on the message line.
PrintOutcome PrintEntry(PrintJob& job, const BatchEntry& entry, const std::string& directory) {
  const std::string name = entry.name + entry.extension;
  const auto layer = LayerOfExtension(entry.extension);
  // The extension is tested first, so no file is looked up for an entry that has no layer.
  if (!layer || !job.frame.files.Exists(directory + name)) {
    job.frame.dialogue.BeepMessage(name +
                                   (layer ? " - not found" : " - missing/invalid extension"));
    return PrintOutcome::kUnreadable;
  }

  // PrintCurrentFile gets its directory and name from these menu fields, and its extension from
  // job.layer, so the three must be set before it is called.
  postprocess::ShowDirectory(job.kernel, kPlotDirectoryField, directory);
  job.kernel.SetCaption(kPlotNameField.Below(), entry.name);
  job.layer = *layer;
  job.style = entry.style;
  job.ShowSettings();
  return job.PrintCurrentFile();
}

std::optional<std::vector<BatchEntry>> ReadEntries(PrintJob& job, const std::string& name) {
  const auto text =
      job.frame.files.ReadFile(job.kernel.GetSystemString(SystemString::kDataDirectory) + name);
  // The style in the menus serves as the base, so it has to be right before the list is read. A
  // missing file and a bad list both end as nullopt; `text` tells them apart for the message.
  auto entries = text ? ReadBatchList(*text, UnitsSetup(job.kernel), job.style) : std::nullopt;
  if (!entries) job.frame.dialogue.BeepMessage("File " + name + (text ? " invalid" : " not found"));
  return entries;
}

}  // namespace

PrintOutcome PrintBatchList(PrintJob& job) {
  const std::string name =
      ReadItemText(job.kernel, kBatchListField.Below()).append(kBatchListExtension);
  const auto entries = ReadEntries(job, name);
  if (!entries || !ConfirmList(job.frame, name, *entries)) return PrintOutcome::kUnreadable;

  // Fetched before the loop, since PrintEntry overwrites the directory field. Read later, an entry
  // without a directory would get that of the entry before it.
  const std::string usual_directory = job.PlotDirectory();
  PrintOutcome of_list = PrintOutcome::kPrinted;
  for (const BatchEntry& entry : *entries) {
    const PrintOutcome outcome =
        PrintEntry(job, entry, entry.directory.empty() ? usual_directory : entry.directory);
    // Holds the reason on the message line until a key is pressed, before the next entry can
    // replace it.
    if (outcome == PrintOutcome::kUnreadable) job.frame.keyboard.ReadKeyBlocking();
    // Once set, kStopped stays the result even if later entries are printed. An unreadable entry
    // leaves the result as it was.
    if (outcome == PrintOutcome::kStopped) of_list = outcome;
  }
  return of_list;
}

}  // namespace etchwork::plotting::printing
