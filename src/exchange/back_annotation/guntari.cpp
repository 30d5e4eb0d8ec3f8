/*
 * Runs the back annotation from the question to the user up to the start of the next program.
 * Annotate first completes the gates, then saves the board, marks the files and writes the
 * netlist, and only then clears the database. That order matters, since each step reads what the
 * kernel still holds. Every way out goes through ChainProgram, so nothing here returns to
 * RunGuntari's caller.
 */
#include "exchange/back_annotation/guntari.h"

#include "exchange/back_annotation/database_files.h"
#include "exchange/back_annotation/netlist.h"
#include "modules/board_name.h"
#include "modules/integrity.h"

namespace etchwork::exchange {
namespace {

constexpr ProgramOptions kProgram = {.name = "GUNTARI", .answers_missing_module = true};

constexpr std::string_view kInProgress = "BACK ANNOTATION IN PROGRESS";
constexpr int kReadingTime = 1500;  // Milliseconds, for a message that another replaces.

[[noreturn]] void GiveUp(Frame& frame, std::string_view message) {
  frame.dialogue.BeepMessage(message);
  frame.ChainProgram("LAYOUT");
}

// Returns only if there is to be an annotation.
void AskToAnnotate(Frame& frame) {
  const auto word = ReadIntegrityWord(frame.kernel);
  // Tested first, so changes on the schematic side stop the run even if the board has changed too.
  if (word && (*word & kSchematicChanged) != 0) GiveUp(frame, "Front annotation required ! ");
  // Only a notice: the question below is still asked, and the user may go ahead. A board without
  // an integrity word gets neither message.
  if (word && (*word & kLayoutChanged) == 0) {
    frame.speaker.Beep();
    frame.dialogue.PromptLine("Back annotatation unnecessary - <Enter>");
  }
  if (!frame.dialogue.PromptLine("Process Back Annotation? <Y/N> -").IsYes()) {
    frame.dialogue.ClearMessage();
    frame.ChainProgram("LAYOUT");
  }
}

bool WriteNetlist(Frame& frame, const BoardFiles& files, const std::vector<std::string>& dropped) {
  // Once more, since a gate that was dropped may have left pins behind that need a new one.
  frame.dialogue.BeepMessage(kInProgress);
  const std::vector<SchematicNet> nets = AssignGates(frame.kernel);

  frame.dialogue.BeepMessage("Saving " + files.Netlist());
  const std::string text = NetlistText(frame.kernel, files.name, dropped, nets);
  if (frame.files.ReplaceFile(files.Netlist(), text)) return true;
  frame.dialogue.BeepMessage("CAN'T OPEN " + files.Netlist());
  return false;
}

[[noreturn]] void Annotate(Frame& frame) {
  Kernel& kernel = frame.kernel;
  frame.dialogue.BeepMessage(kInProgress);
  kernel.SetParameter(kParamRedrawPending, 1);
  const BoardFiles files{kernel.GetSystemString(SystemString::kDataDirectory),
                         GetFirstPageName(kernel)};

  // Called for its effect alone. Gates that are missing get their components here, before the
  // save, so that the saved board includes them.
  AssignGates(kernel);
  const std::vector<std::string> dropped = DropUnlinkedSchematicComponents(kernel);
  // On failure the program leaves before the database is cleared, so the board is still in memory.
  if (!SaveLayoutDatabase(frame, files)) {
    frame.clock.Pause(kReadingTime);
    GiveUp(frame, "Can't Save " + files.Layout());
  }
  const Reentry reentry = MarkDatabaseFiles(frame, files);
  const bool written = WriteNetlist(frame, files, dropped);

  // The netlist and the marks are finished by now, and the board is on disk. The database is
  // emptied even if the netlist could not be written.
  kernel.ClearDatabase();
  CreateBackupPage(kernel);
  if (!written) {
    frame.clock.Pause(kReadingTime);
    GiveUp(frame, "WARNING < DBASE DELETED >");
  }

  // Made after the clearing, which would otherwise take the slot away. Its element carries the
  // Reentry number, such as 8 for a marked schematic.
  kernel.CreateSlot(kReentrySlot, "REENTRY");
  kernel.PutSlotElement(kReentrySlot, {.c = static_cast<int>(reentry)});
  frame.ChainProgram("JOVANTIK");
}

}  // namespace
}  // namespace etchwork::exchange

namespace etchwork {

void RunGuntari(Machine& machine) {
  Frame frame(machine, exchange::kProgram);
  exchange::AskToAnnotate(frame);
  exchange::Annotate(frame);
}

}  // namespace etchwork
