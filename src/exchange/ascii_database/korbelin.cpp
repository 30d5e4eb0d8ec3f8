/*
 * Runs the menu program that saves the board as an ASCII database or replaces it by the contents
 * of one. Commands are awaited in an endless loop and dispatched through a table. Saving returns
 * to that loop, and so does a load that was cancelled, could not open its file or found it cut
 * short. After other loads, and on the exit command, control passes to another program and does
 * not come back.
 */
#include "exchange/ascii_database/korbelin.h"

#include "exchange/ascii_database/board_loader.h"
#include "exchange/ascii_database/board_writer.h"
#include "exchange/ascii_database/format.h"
#include "exchange/export_frame.h"
#include "modules/command_table.h"
#include "modules/cursor_control.h"
#include "modules/file_window.h"
#include "platform/number_text.h"

namespace etchwork::exchange {
namespace {

constexpr int kMainMenu = 15;
constexpr int kLoadItem = 3;
constexpr int kEditorMainMenu = 0;

constexpr ProgramOptions kProgram = {
    .name = "KORBELIN",
    .traps = {.keys = kAllFunctionKeys},
    .dialogue = {.question_menu = 20},
    .reports_place_first = true,
};

constexpr ExportOptions kExport = {
    .main_menu = kMainMenu,
    .view_menu = kViewMenu,
    .size_unit_menu = 17,
    .coordinate_unit_menu = 18,
    .origin_menu = 19,
    .extension = kAsciiDatabaseExtension,
};

void SaveAsciiDatabase(ExportFrame& exporter);
void LoadAsciiDatabase(ExportFrame& exporter);
void ReturnToEditor(ExportFrame& exporter);

constexpr Command<ExportFrame> kCommands[] = {
    {{kMainMenu, kSaveItem}, SaveAsciiDatabase},
    {{kMainMenu, kLoadItem}, LoadAsciiDatabase},
    {{kMainMenu, kExitItem}, ReturnToEditor},
};

// The menu is opened first, because nothing after ChainProgram runs.
[[noreturn]] void LeaveFor(Frame& frame, std::string_view program) {
  frame.kernel.OpenMenu(kEditorMainMenu);
  frame.ChainProgram(program);
}

void ReturnToEditor(ExportFrame& exporter) { LeaveFor(exporter.frame, "LAYOUT"); }

void SaveAsciiDatabase(ExportFrame& exporter) {
  // WriteAsciiDatabase relies on this test: it needs a board with an outline.
  if (!exporter.RequireBoard()) return;
  auto file = exporter.OpenExportFile();
  if (!file) return;

  WriteAsciiDatabase(exporter.kernel, exporter.units(), *file);
  exporter.FinishExport(*file, "ASCII Database Save Completed O.K.");
}

std::optional<std::string> ChooseFile(ExportFrame& exporter) {
  const FileWindow window = {.title = "Select ASCII Data Base file for LOAD",
                             .directory = exporter.directory(),
                             .extension = std::string(kAsciiDatabaseExtension),
                             .action = "Load "};
  const auto name = SelectFile(exporter.frame, window);
  // Done before the name is looked at, so that the screen is restored after a cancelled choice
  // too.
  exporter.frame.EnterGraphics();
  exporter.kernel.RepaintMenu();
  if (!name) return std::nullopt;
  return window.directory + *name + window.extension;
}

void ReportUnopened(Frame& frame, const std::string& path, Error error) {
  frame.speaker.Beep();
  // The view was cleared before the file was opened, but the board is untouched and can be drawn
  // again.
  RedrawScreen(frame.kernel);
  if (error == Error::kFileNotFound) return frame.dialogue.ShowMessage(path + " not found");
  ShowDiskError(frame.dialogue, error);
}

void ShowOverflow(Frame& frame, int line) {
  frame.LeaveGraphics();
  frame.screen.PrintLine("Error" + NumberText(ErrorNumber(Error::kOverflow)) + " in line" +
                         NumberText(line));
}

void FinishLoad(Frame& frame, const LoadOutcome& outcome) {
  const bool stays = outcome.status == LoadOutcome::Status::kCutShort;
  // After a cut short file the program goes on with what was read, so that is drawn. In the other
  // cases LeaveFor ends the function, and the outcome's message has to be shown before it.
  if (stays) RedrawScreen(frame.kernel);
  if (outcome.status == LoadOutcome::Status::kOverflow) ShowOverflow(frame, outcome.line);

  frame.dialogue.ShowMessage(outcome.message);
  // A refused file leads to an editor as well; the form of the file alone decides which one.
  if (!stays) LeaveFor(frame, outcome.form == FileForm::kL2 ? "PALDREVI" : "LAYOUT");
}

void LoadAsciiDatabase(ExportFrame& exporter) {
  Frame& frame = exporter.frame;
  const auto path = ChooseFile(exporter);
  if (!path) {
    // An earlier load may have cleared the view and left this mark, so a cancelled choice draws
    // the board just when it is set.
    if (frame.kernel.GetParameter(kParamRedrawPending) != 0) RedrawScreen(frame.kernel);
    return frame.dialogue.ClearMessage();
  }

  frame.kernel.ClearView();
  frame.kernel.SetParameter(kParamRedrawPending, 1);
  Result<TextReader> file = frame.files.OpenText(*path);
  if (!file) return ReportUnopened(frame, *path, file.error());

  // From here on the board that the status line may name is gone, even if no record can be read.
  frame.kernel.ShowStatusText("");
  FinishLoad(frame, ReadAsciiDatabase(frame.kernel, *file));
}

}  // namespace
}  // namespace etchwork::exchange

namespace etchwork {

void RunKorbelin(Machine& machine) {
  Frame frame(machine, exchange::kProgram);
  exchange::ExportFrame exporter(frame, exchange::kExport);
  for (;;) Dispatch(exchange::kCommands, exporter, exporter.WaitForCommand());
}

}  // namespace etchwork
