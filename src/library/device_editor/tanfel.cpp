/*
 * Runs the device editor: it sets up the screen, menus and directories, then loops for ever,
 * waiting for a menu pick and dispatching it to a command. One table serves the main menus and
 * another the time while a device is being edited; is_editing decides between them in each round.
 * Most commands live in other files and share the DeviceEditor that they are given. The loop has
 * no exit of its own, so the program ends from within a command.
 */
#include "library/device_editor/tanfel.h"

#include "library/device_editor/device_browser.h"
#include "library/device_editor/fetching.h"
#include "library/device_editor/group_commands.h"
#include "library/device_editor/moving.h"
#include "library/device_editor/pin_commands.h"
#include "library/device_editor/reports.h"
#include "library/device_editor/saving.h"
#include "library/device_editor/settings.h"
#include "library/library_path.h"
#include "library/report_request.h"
#include "library/usage.h"
#include "modules/command_table.h"
#include "modules/hand_over.h"

namespace etchwork::library {
namespace tanfel {
namespace {

constexpr ProgramOptions kProgram = {
    .name = "TANFEL",
    .traps = {.keys = KeySet({kF1})},
    .dialogue = {.question_menu = 15, .no_more_items = "No more memory for Device data"},
    .answers_missing_module = true,
};

void Leave(DeviceEditor& editor) { editor.Leave(); }
void LeaveForAliases(DeviceEditor& editor) { editor.frame.ChainProgram("CRUVENTO"); }
void ReportOnSymbol(DeviceEditor& editor) { RequestSymbolReport(editor.frame); }
void ReportOnNet(DeviceEditor& editor) { RequestNetReport(editor.frame); }
// One row of the table covers the whole report menu, and the item number tells which report is
// wanted.
void Report(DeviceEditor& editor, const Event& event) {
  RequestUsageReport(editor.frame, event.item);
}
void ShowUsageOfAll(DeviceEditor& editor) { ShowAllUsage(editor.frame, LibraryKind::kDevices); }
void DeleteUnused(DeviceEditor& editor) { DeleteUnreferencedDevices(editor.frame); }

void ListFiles(DeviceEditor& editor) {
  // Hands over to the utilities with this program's own name as the one to continue with, so that
  // the user comes back here.
  ChainUtilities(editor.frame, {.continue_with = std::string(kProgram.name),
                                .utility = Utility::kDeviceFiles,
                                .arguments = {"", std::string(kDeviceExtension)}});
}

void EndEditing(DeviceEditor& editor) {
  // The device is given up first, whether the editor then leaves or goes back to the main menu.
  editor.DropDevice();
  if (editor.is_one_shot) editor.Leave();
  editor.ShowMainMenu();
}

// Picks that count while no device is being edited. The rows for single report items stand before
// the kAnyItem row; keep that order, so that a general row does not come ahead of a particular
// one.
constexpr Command<DeviceEditor> kMainCommands[] = {
    {{kMainMenu, 14}, LeaveForAliases},
    {{kMainMenu, 13}, ListDeviceDescription},
    {{kMainMenu, 12}, BrowseDeviceFiles},
    {{kMainMenu, 11}, BrowseAliases},
    {{kMainMenu, 10}, ChangeLibraryDirectory},
    {{kMainMenu, 8}, ChangeLibraryDirectory},
    {{kMainMenu, 6}, ChangeLibraryDirectory},
    {{kMainMenu, 4}, NextDeviceDirectory},
    {{kMainMenu, 2}, ListFiles},
    {{kMainMenu, 1}, Leave},

    {{kCreateMenu, 18}, CreateDevice},
    {{kCreateMenu, 17}, TypeGroupLabel},
    {{kCreateMenu, 16}, TypeGroupCount},
    {{kCreateMenu, 14}, TypeLayoutReference},
    {{kCreateMenu, 12}, TypePrefix},
    {{kCreateMenu, 10}, TypeGroupSymbol},

    {{kFetchMenu, 13}, EditSelectedFile},
    {{kFetchMenu, 12}, EditNamedFile},
    {{kFetchMenu, 9}, EditDatabaseDevice},

    {{kUsageMenu, 14}, ShowOneUsage},
    {{kUsageMenu, 13}, ShowUsageOfAll},
    {{kUsageMenu, 8}, DeleteUnused},

    {kSymbolReportItem, ReportOnSymbol},
    {kNetReportItem, ReportOnNet},
    {{kReportMenu, kAnyItem}, Report},
};

// Picks that count while a device is being edited. In the move, supply and directories menus the
// kAnyItem row stands after the numbered ones and takes what they leave over; a new numbered row
// belongs above it.
constexpr Command<DeviceEditor> kEditingCommands[] = {
    {{kDeviceMenu, 10}, PlaceDeviceLabel},
    {{kDeviceMenu, 9}, ChangeLayoutReference},
    {{kDeviceMenu, 7}, TypePrefix},
    {{kDeviceMenu, 5}, PrintHardCopy},
    {{kDeviceMenu, 4}, ListGroups},
    {{kDeviceMenu, 3}, TypeDeviceName},

    {{kMoveMenu, 12}, MoveFigure},
    {{kMoveMenu, 11}, MoveName},
    {{kMoveMenu, 7}, MoveDeviceLabel},
    {{kMoveMenu, kAnyItem}, MoveGroupText},

    {{kGroupsMenu, 17}, AddGroup},
    {{kGroupsMenu, 16}, ShowGroupDetail},
    {{kGroupsMenu, 15}, InsertGroup},
    {{kGroupsMenu, 14}, DeleteGroup},
    {{kGroupsMenu, 11}, TypeGroupLabel},
    {{kGroupsMenu, 10}, TypeGroupSymbol},

    {{kPinsMenu, 16}, AssignPin},
    {{kPinsMenu, 11}, DeleteAssignment},
    {{kPinsMenu, 8}, MarkPinVisible},
    {{kPinsMenu, 7}, MarkPinInvisible},
    {{kPinsMenu, 6}, TypeSwapLevel},
    {{kPinsMenu, 4}, SetSwapLevel},
    {{kPinsMenu, 2}, ForbidSwapping},
    {{kMarkMenu, kAnyItem}, ChooseMark},

    {{kSupplyMenu, 15}, DeleteSupply},
    {{kSupplyMenu, 14}, MoveSupplyText},
    {{kSupplyMenu, kAnyItem}, PlaceSupply},

    {{kSaveMenu, 15}, SaveInDatabase},
    {{kSaveMenu, 11}, SaveToFile},

    {{kDirectoriesMenu, 5}, NextDeviceDirectory},
    {{kDirectoriesMenu, kAnyItem}, ChangeLibraryDirectory},

    {{kEndMenu, 2}, EndEditing},
};

SetupDirectories RequireSetup(Frame& frame) {
  const auto setup = ReadSetupDirectories(frame);
  // A setup that was read but is not whole counts as missing.
  if (setup && setup->is_whole) return *setup;

  frame.LeaveGraphics();
  frame.speaker.Beep();
  frame.screen.SetColour({kRed, kBlue});
  frame.screen.PrintLine("SETUP.PRM file not available or defective");
  frame.screen.SetColour(kTextColours);
  frame.screen.PrintLine();
  frame.screen.PrintLine("Strike any key to continue");
  frame.keyboard.ReadKeyBlocking();
  // No value is returned after this point, so the function relies on End not coming back.
  End();
}

void BeginOneShotJob(DeviceEditor& editor) {
  const DeviceId device(editor.kernel.GetParameterWord(kParamSymbolEditId));
  // When the id names no device the editor simply stays at the main menu.
  if (editor.kernel.GetDevice(device)) EditDevice(editor, device);
}

[[noreturn]] void RunEditor(Frame& frame) {
  // The setup is read before the editor is constructed, so without a whole setup no editor comes
  // into being.
  DeviceEditor editor(frame, RequireSetup(frame));
  ShowDirectories(editor);
  SelectDefaultPrefixChoice(editor.kernel);
  editor.ShowMainMenu();
  editor.dialogue.ClearMessage();
  // Comes after the main menu and the cleared message, so that these do not wipe out what the job
  // shows.
  if (editor.is_one_shot) BeginOneShotJob(editor);

  for (;;) {
    // Repeated in each round, so that a value changed by the last command is shown before the next
    // pick.
    editor.ShowWorkingValues();
    const Event event = editor.WaitForCommand();
    if (editor.is_editing) {
      Dispatch(kEditingCommands, editor, event);
    } else {
      Dispatch(kMainCommands, editor, event);
    }
  }
}

}  // namespace
}  // namespace tanfel

void RunTanfel(Machine& machine) {
  Frame frame(machine, tanfel::kProgram);
  frame.EnterGraphics();
  // The menus must be loaded before RunEditor, which starts by writing the directories into their
  // items.
  frame.LoadMenuFiles("UVELAN");
  tanfel::RunEditor(frame);
}

}  // namespace etchwork::library
