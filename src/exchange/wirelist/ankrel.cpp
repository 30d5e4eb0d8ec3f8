/*
 * Brings a wirelist into the board, as a first load or as an update, and then chains to the next
 * program. ImportWirelist sets the order: the file is chosen and read in full, missing parts are
 * loaded, components and nets are imported, and at last the board is tidied by Postprocess. Bad
 * lines, net conflicts and a lack of room are reported but do not stop the import, whereas a file
 * that cannot be read ends it in GiveUp. Messages go to fixed places on the text screen.
 */
#include "exchange/wirelist/ankrel.h"

#include "exchange/wirelist/component_import.h"
#include "exchange/wirelist/missing_parts.h"
#include "exchange/wirelist/net_import.h"
#include "exchange/wirelist/questions.h"
#include "exchange/wirelist/trace_check.h"
#include "modules/board_name.h"
#include "modules/integrity.h"

namespace etchwork::exchange::wirelist {
namespace {

constexpr ProgramOptions kProgram = {.name = "ANKREL", .answers_missing_module = true};

constexpr std::string_view kStartMenu = "JOVANTIK";

constexpr TextPosition kProgressAt{10, 10};
constexpr TextPosition kFailureAt{10, 60};
constexpr TextPosition kAlarmAt{13, 10};
constexpr TextPosition kKeyPromptAt{14, 10};
constexpr TextPosition kComplaintsAt{16, 1};
constexpr int kReadingTime = 2000;  // Milliseconds.

// Gives each trace width its value from the slot, or the default if the slot has no such entry.
// Slot entries count from 1 and the parameters from 0.
void PutTraceWidthsInForce(Kernel& kernel) {
  for (int index = 0; index < kTraceWidthCount; ++index) {
    const auto entry = kernel.GetSlotElement(kTraceWidthSlot, index + 1);
    const int standard = kernel.GetParameterWord(ParamDefaultTraceWidths(index));
    // The width is split over two fields, with d as the high byte: d = 1 and c = 44 give 300.
    kernel.SetParameterWord(ParamTraceWidths(index), entry ? entry->d * 256 | entry->c : standard);
  }
}

void ShowProgress(Frame& frame, std::string_view text) {
  // Without clearing the row, a shorter text would leave the end of a longer one behind it.
  frame.fields.ClearRow(kProgressAt.row);
  frame.screen.PrintAt(kProgressAt, text);
}

[[noreturn]] void GiveUp(Frame& frame, std::string_view reason) {
  frame.screen.PrintAt(kFailureAt, reason);
  frame.speaker.Beep();
  // The reason needs time to be read, because the start menu's program follows at once.
  frame.clock.Pause(kReadingTime);
  frame.ChainProgram(kStartMenu);
}

// All of it is read before the board is touched, so that a damaged file does no harm.
Wirelist ReadOrGiveUp(Frame& frame, const std::string& name) {
  // The name becomes part of a path, so one that is not plain is refused before the disk is asked,
  // with the same message as a file that is missing.
  if (!IsPlainName(name)) GiveUp(frame, "NOT FOUND ");
  const std::string directory = frame.kernel.GetSystemString(SystemString::kDataDirectory);
  Result<TextReader> file = frame.files.OpenText(directory + name + kWirelistExtension);
  if (!file) GiveUp(frame, "NOT FOUND ");

  auto wirelist = ReadWirelist(*file);
  if (!wirelist) GiveUp(frame, "READ ERROR ");
  return *std::move(wirelist);
}

void ShowBadLines(Frame& frame, const std::vector<std::string>& lines) {
  // Without bad lines there is neither a beep nor a pause.
  if (lines.empty()) return;
  for (const std::string& line : lines) frame.screen.PrintLine("Syntax ERROR >>>>  " + line);
  frame.speaker.Beep();
  frame.clock.Pause(kReadingTime);
}

void BeepAndWait(Frame& frame) {
  frame.speaker.Beep();
  // Keys typed ahead are thrown away, or one of them would dismiss the message before it is read.
  frame.keyboard.FlushKeys();
  frame.keyboard.ReadKeyBlocking();
}

void Load(Frame& frame, const Wirelist& wirelist) {
  ShowProgress(frame, "Loading Wirelist .... ");
  frame.screen.Locate(kComplaintsAt);
  ShowBadLines(frame, wirelist.bad_lines);

  const bool had_room = ImportComponents(frame.kernel, wirelist);
  // The nets are imported even if the components ran out of room, so that as much as possible is
  // loaded; the message for both comes at the end.
  const NetImport nets = ImportNets(frame.kernel, wirelist);
  for (const NetConflict& conflict : nets.conflicts) {
    frame.screen.PrintLine(conflict.line + " ALREADY IN " + conflict.first_net + " and    " +
                           conflict.second_net + " NET LOAD FAILED");
    // Each conflict waits for its own key, so that a long list does not run past the user.
    BeepAndWait(frame);
  }
  if (had_room && nets.had_room) return;
  frame.screen.PrintLine("Memory Limit ! Part of the wirelist was not loaded");
  BeepAndWait(frame);
}

void Postprocess(Frame& frame) {
  Kernel& kernel = frame.kernel;
  ShowProgress(frame, "Postprocessing Wirelist .... ");
  // Both results are stored before they are tested, since joining the calls with "or" would skip
  // CheckTraces whenever a routed pin was lost. The clean-up after them runs in either case.
  const bool lost_routed_pin = RemoveUnconfirmedNodes(kernel);
  const bool cut_traces = CheckTraces(kernel);
  SettleNets(kernel);
  DeleteUnusedGates(kernel);
  if (!lost_routed_pin && !cut_traces) return;

  frame.screen.PrintAt(kAlarmAt, "Check CONNECTIVITY !!!", kBannerColours);
  frame.screen.PrintAt(kKeyPromptAt, "Strike any key to coninue");
  BeepAndWait(frame);
}

[[noreturn]] void ImportWirelist(Frame& frame) {
  Kernel& kernel = frame.kernel;
  // This comes before a wirelist is chosen, so the widths are in force even if the user then picks
  // none.
  PutTraceWidthsInForce(kernel);
  // Noted before the pages are touched, because it later decides whether the title says UPDATE or
  // LOAD.
  const bool has_board = kernel.GetPageName(kBoardPage).has_value();
  if (!has_board) CreateBackupPage(kernel);
  kernel.SelectPage(kBoardPage);

  frame.LeaveGraphics();
  const std::string title = std::string("LAYOUT WIRELIST ") + (has_board ? "UPDATE" : "LOAD");
  const auto name = ChooseWirelist(frame, title);
  // The name is used without a test further down, which holds because ChainProgram does not
  // return.
  if (!name) frame.ChainProgram(kStartMenu);

  ShowTitle(frame, title);
  ShowProgress(frame, "Searching Wirelist .... ");
  // A failure in here leaves through GiveUp, so the steps below can count on a complete wirelist.
  const Wirelist wirelist = ReadOrGiveUp(frame, *name);
  LoadMissingParts(frame, wirelist);

  ShowTitle(frame, title);
  Load(frame, wirelist);
  Postprocess(frame);

  const auto integrity = ReadIntegrityWord(kernel);
  // Only the mark for a changed schematic is cleared, as the import has just caught up with it;
  // the other bits stay.
  if (integrity) WriteIntegrityWord(kernel, *integrity & ~kSchematicChanged);
  // Without an integrity word the user goes back to the start menu, not on to the layout.
  frame.ChainProgram(integrity ? "LAYOUT" : kStartMenu);
}

}  // namespace
}  // namespace etchwork::exchange::wirelist

namespace etchwork {

void RunAnkrel(Machine& machine) {
  Frame frame(machine, exchange::wirelist::kProgram);
  exchange::wirelist::ImportWirelist(frame);
}

}  // namespace etchwork
