/*
 * Runs the shape program as an endless loop that waits for a command and dispatches it through a
 * table of menu items. StartUp first makes sure that there is a symbol to edit, then sets the mode
 * and fills the menus. The loop has no exit of its own: the program ends by chaining to SIRMAK.
 * The library directory lives in a kernel system string, which the directory commands change and
 * the captions repeat.
 */
#include "library/shapes/jalots.h"

#include "library/directory_list.h"
#include "library/shapes/current_shape.h"
#include "library/shapes/group_commands.h"
#include "library/shapes/shape_files.h"
#include "library/symbol_core/adding.h"
#include "library/symbol_core/clean_up.h"
#include "library/symbol_core/command_loop.h"
#include "library/symbol_core/connectivity.h"
#include "modules/command_table.h"
#include "modules/directories.h"
#include "modules/library_files.h"

namespace etchwork::library::jalots {
namespace {

constexpr ProgramOptions kProgram = {
    .name = "JALOTS",
    .traps = kEditorTraps,
    .dialogue = kEditorDialogue,
    .answers_missing_module = true,
};

constexpr EditorOptions kEditor = {.thin_rectangle_band = 6, .zoom_parameter = kParamSymbolZoom};

constexpr int kConnectionMenu = 6;
constexpr int kGroupMenu = 18;

constexpr MenuItem kDirectoryItem{kShapeMenu, 13};
constexpr MenuItem kNextDirectoryItem{kShapeMenu, 11};
constexpr MenuItem kHubDirectoryItem{3, 10};  // The same directory, in the menus of RAVOTS.

// Both menus and the caption read the same stored string, so call this after each change to it.
void ShowDirectory(Kernel& kernel) {
  constexpr SystemString kDirectory = SystemString::kSymbolDirectory;
  ShowDirectoryMenus(kernel, {{kHubDirectoryItem, kDirectory}, {kDirectoryItem, kDirectory}});
  kernel.SetCaption(kDirectoryItem.Below(), kernel.GetSystemString(kDirectory));
}

// The display is renewed whatever comes of the probe, and shows the directory now in force.
void TypeDirectory(SymbolEditor& editor) {
  ProbeDirectory(editor.frame, editor.kernel.GetCaption(kDirectoryItem),
                 SystemString::kSymbolDirectory);
  ShowDirectory(editor.kernel);
}

// When the list offers no directory, the present one stays.
void TakeNextDirectory(Kernel& kernel, DirectoryList& directories) {
  if (const auto next = directories.Next()) {
    kernel.SetSystemString(SystemString::kSymbolDirectory, *next);
    ShowDirectory(kernel);
  }
}

// Degenerate elements go first, so that the connectivity is worked out on the elements that
// remain.
void Leave(SymbolEditor& editor) {
  editor.dialogue.ShowMessage("WAIT");
  RemoveDegenerateElements(editor);
  EstablishConnectivity(editor.frame, editor.symbol);
  editor.frame.ChainProgram("SIRMAK");
}

// Handlers take the editor alone or the cursor position as well. The item for the next directory
// is not here, because its handler needs the directory list, which is kept in RunJalots.
constexpr Command<SymbolEditor> kCommands[] = {
    {kSelectShapeItem, LoadShape},
    {kDirectoryItem, TypeDirectory},
    {{kShapeMenu, 10}, PlaceCurrentShape},
    {{kShapeMenu, 7}, TogglePadNumbers},
    {{kShapeMenu, 1}, Leave},

    {{kConnectionMenu, 13}, Reconnect},
    {{kConnectionMenu, 7}, ShowGroup},

    {{kGroupMenu, 14}, MoveGroup},
    {{kGroupMenu, 13}, TurnGroup},
    {{kGroupMenu, 12}, RepeatGroupInRow},
    {{kGroupMenu, 11}, RepeatGroupAround},
    {{kGroupMenu, 10}, DeleteGroup},
    {{kGroupMenu, 8}, SaveGroup},
};

void StartUp(SymbolEditor& editor) {
  // The lines below count on this call not returning when the symbol is missing.
  if (!editor.kernel.GetSymbol(editor.symbol)) editor.frame.ChainProgram("SIRMAK");
  editor.mode = EditMode::kConductors;
  ShowDirectory(editor.kernel);
  ShowCurrentShapeName(editor.kernel);
  ShowEditorMenus(editor);
  ShowModeMenu(editor, kShapeMenu);
  editor.RedrawScreen();
  editor.ReportMemory();
}

}  // namespace
}  // namespace etchwork::library::jalots

namespace etchwork {

void RunJalots(Machine& machine) {
  namespace jalots = library::jalots;
  // The editor and the directory list are built on the frame, so it has to be declared first and
  // outlive them.
  Frame frame(machine, jalots::kProgram);
  library::SymbolEditor editor(frame, jalots::kEditor);
  // Kept outside the loop, so that the list carries on from one command to the next.
  library::DirectoryList directories(frame.files, kLayoutLibraryList);
  jalots::StartUp(editor);

  for (;;) {
    const Event event = WaitForCommand(editor);
    // The event still goes on to Dispatch, where no entry matches this item.
    if (event.Is(jalots::kNextDirectoryItem)) jalots::TakeNextDirectory(frame.kernel, directories);
    Dispatch(jalots::kCommands, editor, event);
  }
}

}  // namespace etchwork
