/*
 * Runs the printer plot program: it prepares the screen and the menus, serves a batch request if
 * one is waiting, and then turns menu picks into commands until another program is chained. The
 * commands share one PrintJob, and those for layer, style and batch mode merely change it; the
 * main loop calls ShowSettings before waiting for the next pick, which brings the menus into line.
 * The plot directory and the file names are kept in menu captions instead, where the printing code
 * reads them.
 */
#include "plotting/printer_plot/pestrova.h"

#include "modules/board_name.h"
#include "modules/command_table.h"
#include "modules/file_window.h"
#include "modules/units.h"
#include "platform/number_text.h"
#include "plotting/generic_format/layer_extensions.h"
#include "plotting/printer_plot/batch_list.h"
#include "plotting/printer_plot/batch_printing.h"
#include "postprocess/frame/batch_request.h"
#include "postprocess/frame/board_commands.h"
#include "postprocess/frame/inches.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/output_menu.h"

namespace etchwork::plotting::printing {
namespace {

constexpr ProgramOptions kOptions{
    .name = "PESTROVA",
    .traps = {kAllFunctionKeys, kLongKeyClick},
    .dialogue = {.notice_menu = 8, .stray_key_click = kLongStrayKeyClick},
    .answers_missing_module = true};

constexpr std::string_view kCompleted = "Printerplotting completed";

void Plot(PrintJob& job) {
  const PrintOutcome outcome = job.batch_mode ? PrintBatchList(job) : job.PrintCurrentFile();
  // Stopped or unreadable plots get no completion notice, so a reason on the message line is not
  // covered by one.
  if (outcome == PrintOutcome::kPrinted) job.frame.dialogue.ShowNoticeMenu(kCompleted);
}

void SelectInto(PrintJob& job, MenuItem field, const FileWindow& window) {
  // Without a choice the caption keeps its former name. The screen is put back and the printer
  // loaded again in either case.
  if (const auto name = SelectFile(job.frame, window)) job.kernel.SetCaption(field.Below(), *name);
  postprocess::ReturnToGraphics(job.frame);
  job.printer.Load();
}

void SelectPlotFile(PrintJob& job) {
  // The layer decides which files are offered. PrintCurrentFile derives the extension from the
  // layer again, so a layer changed afterwards makes it look for the same name with the other
  // extension.
  const std::string extension = LayerExtension(job.layer);
  const std::string title = "Select Generic Plot file (extension " + extension + " for " +
                            postprocess::LayerTitle(job.kernel, job.layer) + "): ";
  SelectInto(job, kPlotNameField, {title, job.PlotDirectory(), extension, "Sel. for Pplot: "});
}

void SelectBatchList(PrintJob& job) {
  // The data directory and the extension must stay the same as those in PrintBatchList and its
  // ReadEntries, which rebuild the path from the caption.
  SelectInto(
      job, kBatchListField,
      {"Select Printer Plot Batchfile: ", job.kernel.GetSystemString(SystemString::kDataDirectory),
       std::string(kBatchListExtension), "Sel. batchfile: "});
}

void ChangePlotDirectory(PrintJob& job) {
  postprocess::ChangeDirectory(job.frame, kPlotDirectoryField);
}

void ChangeScale(PrintJob& job) {
  // No answer counts as 0. A scale that IsPlotScale refuses is replaced by the default of 2, not
  // by the former scale, unlike the gap sizes, which survive an empty answer.
  const double scale = postprocess::AskValue(job.frame, kScaleField).value_or(0);
  job.style.scale = postprocess::IsPlotScale(scale) ? scale : kDefaultPrintScale;
}

// An empty answer leaves the size as it is.
int AskGap(PrintJob& job, MenuItem field, const std::string& what, int mils) {
  const Units units = UnitsSetup(job.kernel);
  const std::string unit(units.Name());
  // These bounds are IsGapSize's 1 to 50 mils written in the two units, and have to change along
  // with it.
  const std::string range = units.inches ? "from .001 to .050 " : "from .0254 to 1.27 ";
  for (;;) {
    job.frame.dialogue.ShowStatusNote("Define " + what + " value in range " + range + unit);
    const Answer answer =
        job.frame.dialogue.PromptLine(job.kernel.GetCaption(field) + "<" + unit + "> - ");
    const int typed = answer.empty() ? mils : units.Typed(TextValue(answer.text));
    // The check is made in mils, after conversion, so the limits are the same in both units: .012
    // inch is tested as 12. A size out of range beeps and asks again.
    if (IsGapSize(typed)) return typed;
    job.frame.speaker.Beep();
  }
}

void ChangeAirgap(PrintJob& job) {
  job.style.airgap = AskGap(job, kAirgapField, "AIRGAP", job.style.airgap);
}

void ChangeThrupass(PrintJob& job) {
  job.style.thrupass = AskGap(job, kThrupassField, "THRUPASS", job.style.thrupass);
}

void Choose(PrintJob& job, const Event& event) {
  // The on/off menus carry their new state in the value; for the layer menu the value stands for a
  // layer instead. The menus differ, so no more than one of these lines takes effect.
  const bool on = event.value != 0;
  if (event.menu == kPrintedLayerMenu) job.layer = LayerOf(event.value);
  if (event.menu == kBatchMenu) job.batch_mode = on;
  if (event.menu == kArtworkKindMenu) job.style.airgap_artwork = on;
  if (event.menu == kViaReliefMenu) job.style.via_relief = on;
  if (event.menu == kPadReliefMenu) job.style.pad_relief = on;
}

void LeaveForBoard(PrintJob& job, std::string_view program) {
  // Has to be set first, because ChainProgram does not come back.
  job.kernel.SetParameter(kParamRedrawPending, 1);
  job.frame.ChainProgram(program);
}

// Links menu items to handlers, which take the event as well if they need its value. The print
// modes stand at item 18 minus their number, such as 14 for kArtwork, 4; PrintJob::ShowSettings
// uses the same rule to mark the current one, so moving these items means changing both.
constexpr Command<PrintJob> kCommands[] = {
    {{kPrintMenu, 10}, Plot},

    {kPlotDirectoryField, ChangePlotDirectory},
    {kPlotNameField, SelectPlotFile},
    {kBatchListField, SelectBatchList},
    {{kBatchMenu, kAnyItem}, Choose},
    {{kPrintedLayerMenu, kAnyItem}, Choose},

    {{kPrintModeMenu, 17}, +[](PrintJob& job) { job.style.mode = PrintMode::kSinglePage; }},
    {{kPrintModeMenu, 16}, +[](PrintJob& job) { job.style.mode = PrintMode::kDoublePage; }},
    {{kPrintModeMenu, 15}, +[](PrintJob& job) { job.style.mode = PrintMode::kScaled; }},
    {{kPrintModeMenu, 14}, +[](PrintJob& job) { job.style.mode = PrintMode::kArtwork; }},
    {kScaleField, ChangeScale},
    {kAirgapField, ChangeAirgap},
    {kThrupassField, ChangeThrupass},
    {{kArtworkKindMenu, kAnyItem}, Choose},
    {{kViaReliefMenu, kAnyItem}, Choose},
    {{kPadReliefMenu, kAnyItem}, Choose},

    {{kPrintMenu, 1}, +[](PrintJob& job) { job.frame.ChainProgram("JOVANTIK"); }},
    {{kPrintMenu, 2}, +[](PrintJob& job) { LeaveForBoard(job, "LAYOUT"); }},
    {{kPrintMenu, 3}, +[](PrintJob& job) { LeaveForBoard(job, "WISTAMER"); }},
    {{kPrintMenu, 8}, +[](PrintJob& job) { postprocess::RunFileUtilities(job.frame); }},
};

// After a list that is unreadable or declined the user stays here, where the reason can be read.
void ServeRequest(PrintJob& job) {
  const auto request = postprocess::ReadPrinterPlotRequest(job.frame);
  if (!request) return;
  // The units and the list's name must be in place before PrintBatchList runs, since it reads both
  // from the kernel and not from the request.
  job.kernel.SetParameter(kParamInchUnits, request->inches);
  job.kernel.SetCaption(kBatchListField.Below(), request->batch_list);
  job.batch_mode = true;
  job.ShowSettings();

  const PrintOutcome outcome = PrintBatchList(job);
  // Deleted whatever the outcome, or the next start would serve it again. If the printer is not
  // ready this line is not reached, but Restart deletes the request itself.
  postprocess::DeleteRequest(job.frame, postprocess::kPrinterPlotRequest);
  if (outcome == PrintOutcome::kUnreadable) return;
  if (outcome == PrintOutcome::kPrinted) job.frame.dialogue.ShowNoticeMenu(kCompleted);
  // A stopped list goes back to the calling program too, just without the notice.
  job.frame.ChainProgram("JOVANTIK");
}

}  // namespace

void RunPestrova(Machine& machine) {
  Frame frame(machine, kOptions);
  Kernel& kernel = frame.kernel;
  PrintJob job(frame);
  // Trapped before the menus are loaded, so that F10 can restart the program during a long plot as
  // well as between picks.
  frame.keyboard.TrapKey(kF10, [&] {
    frame.speaker.Tone(kLongHighKeyClick);
    job.Restart();
  });

  frame.LoadMenuFiles("WISTAMER");
  ClearUtilitySlots(kernel);
  postprocess::OfferOutputDefaults(kernel, kPlotDirectoryField, kPlotNameField,
                                   GetFirstPageName(kernel));
  kernel.JumpToMenu(kPrintMenu);
  kernel.SetView({}, postprocess::StartPlotProgram(frame));
  RedrawScreen(kernel);
  job.printer.Load();
  // Comes after the menus and the printer are loaded, because a request starts printing at once.
  // It returns if there was no request or its list was unreadable or declined.
  ServeRequest(job);

  for (;;) {
    job.ShowSettings();
    Dispatch(kCommands, job, postprocess::WaitForPick(frame));
  }
}

}  // namespace etchwork::plotting::printing
