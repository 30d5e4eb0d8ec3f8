/*
 * Runs the main loop of the local library program and ties menu items to their handlers. RunRavots
 * builds the frame, prepares menus and texts for the board or the schematic side, then either
 * chains to the symbol editor or enters RunLibrary, which does not return. There a picked item is
 * looked up in kCommands, and its handler works on the shared Hub. Other programs are reached
 * through the LeaveFor functions, with kernel parameters carrying what must outlast the change of
 * program.
 */
#include "library/hub/ravots.h"

#include "library/hub/default_slots.h"
#include "library/hub/directory_commands.h"
#include "library/hub/edit_hand_over.h"
#include "library/hub/menu_texts.h"
#include "library/hub/pad_changes.h"
#include "library/hub/printed_lists.h"
#include "library/hub/symbol_commands.h"
#include "library/hub/symbol_display.h"
#include "library/hub/symbol_files.h"
#include "library/report_request.h"
#include "library/usage.h"
#include "modules/command_table.h"
#include "modules/hand_over.h"
#include "modules/units.h"

namespace etchwork::library {
namespace hub {
namespace {

constexpr ProgramOptions kProgram = {
    .name = "RAVOTS",
    .traps = {.keys = KeySet({kF1, kF10}), .click = kHighKeyClick},
    .dialogue = {.question_menu = 15, .notice_menu = 16, .note_as_help = false},
    .answers_missing_module = true,
};

// The message line is cleared before the click.
constexpr CommandWait kWait = {
    .start = WaitStart::kInputOnly, .tone = kKeyClick, .sounds_last = true};

constexpr int kShowMenu = 2;
constexpr int kUsageMenu = 4;
constexpr int kPrintMenu = 5;
constexpr int kEditMenu = 8;

// Both parameters are cleared first. A device job other than 0 would make RunLibrary open on a
// symbol instead of the main menu, and the return value tells the symbol display where its way
// back leads.
void LeaveForDevices(Hub& hub) {
  hub.kernel.SetParameter(kParamDeviceJob, 0);
  hub.kernel.SetParameter(kParamDeviceReturn, 0);
  hub.LeaveFor("TANFEL");
}

void LeaveForSizes(Hub& hub) { hub.frame.ChainAndReturn("YARDELO"); }
void LeaveForEditor(Hub& hub) { hub.LeaveForEditor(); }
void LeaveForStartMenu(Hub& hub) { hub.LeaveFor("JOVANTIK"); }
// Without a symbol id the change is not tied to one symbol. The symbol display calls the same
// function with the id of the symbol on view.
void ChangeAllPadSizes(Hub& hub) { ChangePadSizes(hub, std::nullopt); }
void ChangeAllPadShapes(Hub& hub) { ChangePadShapes(hub, std::nullopt); }
void RequestReport(Hub& hub, const Event& event) { RequestUsageReport(hub.frame, event.item); }
void ShowUsageOfAll(Hub& hub) { ShowAllUsage(hub.frame, LibraryKind::kSymbols); }
void DeleteUnused(Hub& hub) { DeleteUnreferencedSymbols(hub.frame); }

// A handler takes the Hub, and also the Event where it needs the picked item. RequestReport stands
// for the whole report menu, so it passes event.item on to tell the reports apart.
constexpr Command<Hub> kCommands[] = {
    {{kMainMenu, 12}, LeaveForSizes},
    {{kMainMenu, 10}, ChangeAllPadSizes},
    {{kMainMenu, 9}, ChangeAllPadShapes},
    {{kMainMenu, 8}, LeaveForDevices},
    {{kMainMenu, 3}, LeaveForEditor},
    {{kMainMenu, 1}, LeaveForStartMenu},

    {{kReportMenu, kAnyItem}, RequestReport},

    {{kShowMenu, 11}, DisplayFromFirst},
    {{kShowMenu, 9}, DisplayByName},

    {{kFilesMenu, 15}, LoadNamedSymbol},
    {{kFilesMenu, 14}, ListSymbolFiles},
    {{kFilesMenu, 13}, SaveOneSymbol},
    {{kFilesMenu, 12}, SaveAllSymbols},
    {{kFilesMenu, 11}, BrowseSymbolFiles},
    {kSymbolDirectoryItem, TypeSymbolDirectory},
    {kDeviceDirectoryItem, TypeDeviceDirectory},
    {kDataDirectoryItem, TypeDataDirectory},
    {{kFilesMenu, 4}, NextSymbolDirectory},
    {{kFilesMenu, 3}, NextDeviceDirectory},

    {{kUsageMenu, 14}, ShowOneUsage},
    {{kUsageMenu, 13}, ShowUsageOfAll},
    {{kUsageMenu, 8}, DeleteUnused},

    {{kPrintMenu, 16}, PrintSymbolList},
    {{kPrintMenu, 15}, PrintComponentList},

    {{kEditMenu, 17}, EditSymbol},
    {{kEditMenu, 7}, RenameSymbol},
    {{kEditMenu, 5}, DeleteSymbol},
    {{kEditMenu, 3}, CopySymbol},
};

// The symbol editors rely on all of this, which is why a direct edit comes by way of this program.
void PrepareSide(Frame& frame) {
  ReadUtilitiesAnswer(frame.kernel);
  RebuildDefaultSlots(frame.kernel);
  frame.LoadMenuFiles(IsSchematicSide(frame.kernel) ? "UVELAN" : "XANTEL");
  SetMenuTexts(frame.kernel);
}

[[noreturn]] void RunLibrary(Frame& frame) {
  Hub hub(frame);
  frame.EnterGraphics();
  // A device job other than 0 opens the display on the symbol whose id is in kParamSymbolEditId.
  // DisplayFrom ends in the main menu, so the loop below starts from the same place either way.
  if (hub.kernel.GetParameter(kParamDeviceJob) != 0) {
    DisplayFrom(hub, SymbolId(hub.kernel.GetParameterWord(kParamSymbolEditId)));
  } else {
    hub.ShowMainMenu();
  }

  for (;;) Dispatch(kCommands, hub, hub.WaitForItem(kWait));
}

}  // namespace
}  // namespace hub

void RunRavots(Machine& machine) {
  Frame frame(machine, hub::kProgram);
  hub::PrepareSide(frame);

  // A return value other than 0 means a direct edit, which chains straight to the symbol editor
  // without a Hub or a main menu. This has to follow PrepareSide, whose work the editor needs.
  const bool is_direct_edit = frame.kernel.GetParameter(kParamSymbolEditReturn) != 0;
  frame.kernel.SetParameter(kParamNonBoardView, is_direct_edit ? 0 : 1);
  if (is_direct_edit) frame.ChainProgram(hub::kSymbolEditor);
  hub::RunLibrary(frame);
}

}  // namespace etchwork::library
