/*
 * Shows the main screen of the alias program and runs the command whose field the user picks.
 * RunCruvento loads a kernel module and then enters ServeFields, which draws the screen, waits for
 * a field and calls its command, over and over. One AliasEditor lives through all rounds, so a
 * parent or complaint set by one command shows on the next screen. The loop has no end of its own;
 * the Return command goes on to the device editor through ChainProgram.
 */
#include "library/aliases/cruvento.h"

#include <algorithm>
#include <utility>

#include "library/aliases/bulk_commands.h"
#include "library/aliases/name_commands.h"
#include "platform/text.h"

namespace etchwork::library {
namespace aliases {
namespace {

constexpr ProgramOptions kProgram = {.name = "CRUVENTO", .answers_missing_module = true};

constexpr std::string_view kDeviceEditor = "TANFEL";

void Return(AliasEditor& editor) { editor.frame.ChainProgram(kDeviceEditor); }

struct FieldCommand {
  int id;
  std::string_view label;
  TextPosition at;
  void (*run)(AliasEditor&);
};

// The id ties a field on the screen to its command, so ids must differ, but they need not follow
// the table's order. The first entry is the field that is current at the start.
constexpr FieldCommand kCommands[] = {
    {1, "Select Current Parent Device ", {8, 5}, SelectParent},
    {5, "Display Device Alias Names   ", {10, 5}, DisplayAliases},
    {2, "Add Device Alias Names       ", {12, 5}, AddAliases},
    {4, "Delete Parent Device&Alias Names", {14, 5}, DeleteParent},
    {9, "Clear Library from Alias Names  ", {16, 5}, ClearLibraries},
    {6, "Find Device Alias Name                ", {8, 40}, FindAlias},
    {3, "Delete Device Alias Name              ", {10, 40}, DeleteAlias},
    {7, "Display/Select Parent Devices         ", {12, 40}, DisplayParents},
    {8, "Add Device Alias Names from ASCII List", {14, 40}, ImportAliasList},
    {10, "Convert Alias Name list to ASCII      ", {16, 40}, ExportAliasList},
    {100, "Return", {18, 50}, Return},
};

constexpr Colours kTitleBarColours{kWhite, kCyan};
constexpr TextPosition kHeadingPosition{3, 20};
constexpr TextPosition kParentPosition{6, 15};
constexpr TextPosition kPrefixPosition{23, 15};

void ShowMainScreen(AliasEditor& editor, int current_field) {
  Frame& frame = editor.frame;
  const std::string title = frame.kernel.GetSystemString(SystemString::kTitle);
  frame.fields.ClearScreen();
  editor.screen.PrintAt({1, 1}, FixedWidth(title, TextScreen::kColumns), kTitleBarColours);
  editor.screen.PrintAt(kHeadingPosition, "DEVICE ALIAS NAMES UPDATE", kTitleColours);

  for (const FieldCommand& command : kCommands) {
    frame.fields.ShowHotField(command.id, command.label, command.at);
  }
  frame.kernel.SetCurrentHotField(current_field);

  editor.screen.Locate(kPrefixPosition);
  editor.Print({{" Current Device Alias Names File Name Prefix: ", kNameColours},
                {std::string{' ', editor.store.letter(), ' '}, kValueColours}});
  editor.screen.Locate(kParentPosition);
  editor.Print({{" Currently Selected Parent Device: ", kNameColours},
                Named(editor.parent.value_or("NONE"), kValueColours)});
  // Taking the complaint out makes it show once; an empty one just clears the dialogue rows.
  editor.Show(std::exchange(editor.complaint, {}));
}

[[noreturn]] void ServeFields(Frame& frame) {
  AliasEditor editor(frame);
  for (int field = kCommands[0].id;;) {
    ShowMainScreen(editor, field);
    // The picked field is kept, so that the next drawing makes it the current one again.
    field = frame.fields.WaitHotField().id;
    const auto* command = std::ranges::find(kCommands, field, &FieldCommand::id);
    // An id that is not in the table only causes the screen to be drawn again.
    if (command != std::end(kCommands)) command->run(editor);
  }
}

}  // namespace
}  // namespace aliases

void RunCruvento(Machine& machine) {
  Frame frame(machine, aliases::kProgram);
  frame.LeaveGraphics();
  frame.screen.PrintLine("Wait ..");

  // When the module cannot be loaded, no command is offered: the user is told and, after a key,
  // sent to the device editor.
  if (!frame.kernel.LoadModule(SystemString::kUtilityModule, kSortModule)) {
    frame.fields.ClearScreen();
    frame.screen.PrintLine("Module KOVAL.BIN not found - strike any key");
    frame.keyboard.ReadKeyBlocking();
    frame.ChainProgram(aliases::kDeviceEditor);
  }
  aliases::ServeFields(frame);
}

}  // namespace etchwork::library
