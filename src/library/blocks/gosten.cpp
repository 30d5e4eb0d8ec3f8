/*
 * Ties the block commands into a program. RunGosten builds the frame and the editor, lets StartUp
 * choose menu and mode, and then loops: WaitForCommand yields an event, and Dispatch matches it
 * against kCommands, where a menu and item stand beside the function to call. The hooks serve the
 * fill keys and drop a pending fill. The editor carries mode, boundary and text file from one
 * command to the next.
 */
#include "library/blocks/gosten.h"

#include "library/blocks/element_blocks.h"
#include "library/blocks/fill.h"
#include "library/blocks/pad_blocks.h"
#include "library/blocks/pad_change.h"
#include "library/blocks/style_changes.h"
#include "library/blocks/text_commands.h"
#include "library/symbol_core/adding.h"
#include "library/symbol_core/command_loop.h"
#include "library/symbol_core/editor_settings.h"
#include "modules/command_table.h"

namespace etchwork::library::gosten {
namespace {

constexpr ProgramOptions kProgram = {
    .name = "GOSTEN",
    .traps = {kAllFunctionKeys, kLongHighKeyClick},
    .dialogue = {.question_menu = kEditorDialogue.question_menu,
                 .note_as_help = false,
                 .stray_key_click = kEditorDialogue.stray_key_click,
                 .no_more_items = kEditorDialogue.no_more_items},
    .answers_missing_module = true,
};

constexpr EditorOptions kEditor = {
    .inch_decimals = 4, .whole_digits = 7, .memory_caption = "LIB MEMORY USED IN:"};

constexpr int kMainMenu = 50;
constexpr int kOutlineMenu = 51;
constexpr int kPadMenu = 52;
constexpr int kConductorMenu = 56;
constexpr int kPadChangeMenu = 12;
constexpr int kStyleMenu = 27;

// The symbol editor says in which of its modes the user asked for a block.
int FirstMenu(Kernel& kernel) {
  // Indexed by the mode: 0 gives the main menu, 1 pads, 2 outlines and 3 conductors. A larger
  // number falls back to the main menu.
  constexpr int kMenuOfMode[] = {kMainMenu, kPadMenu, kOutlineMenu, kConductorMenu};
  const int mode = kernel.GetParameter(kParamBlockCommand);
  return mode < std::ssize(kMenuOfMode) ? kMenuOfMode[mode] : kMainMenu;
}

EditMode ModeOfMenu(int menu) {
  return menu == kConductorMenu ? EditMode::kConductors : EditMode::kOutlines;
}

// The menu is a template argument so that each one gives a plain function taking the editor, as
// the table needs.
template <int kMenu>
void EnterMenu(BlockEditor& editor) {
  editor.mode = ModeOfMenu(kMenu);
  editor.kernel.OpenMenu(kMenu);
  editor.ReportMemory();
}

void Leave(BlockEditor& editor) { editor.frame.ChainProgram("SIRMAK"); }

void GoBack(BlockEditor& editor) {
  // Back leads to the main menu for a run that began there; one begun in a certain mode hands over
  // to SIRMAK instead.
  if (FirstMenu(editor.kernel) != kMainMenu) Leave(editor);
  EnterMenu<kMainMenu>(editor);
}

void ToggleNumbers(BlockEditor& editor) { TogglePadNumbers(editor); }
void ToggleNames(BlockEditor& editor) { ToggleNameMarks(editor); }

// Outline and conductor menus share most of their functions, which work on what suits the editor's
// current mode. The same item can differ by menu: 12 switches layers under kOutlineMenu but name
// marks under kPadMenu.
constexpr Command<BlockEditor> kCommands[] = {
    {{kMainMenu, 13}, EnterMenu<kOutlineMenu>},
    {{kMainMenu, 12}, EnterMenu<kConductorMenu>},
    {{kMainMenu, 11}, EnterMenu<kPadMenu>},
    {{kMainMenu, 1}, Leave},

    {{kOutlineMenu, 14}, MoveElements},
    {{kOutlineMenu, 13}, CopyElements},
    {{kOutlineMenu, 12}, SwitchOutlineLayers},
    {{kOutlineMenu, 11}, RepeatElements},
    {{kOutlineMenu, 10}, SetUpFill},
    {{kOutlineMenu, 6}, DeleteElements},
    {{kOutlineMenu, 1}, GoBack},

    {{kConductorMenu, 14}, MoveElements},
    {{kConductorMenu, 13}, CopyElements},
    {{kConductorMenu, 11}, RepeatElements},
    {{kConductorMenu, 10}, SetUpFill},
    {{kConductorMenu, 5}, DeleteElements},
    {{kConductorMenu, 1}, GoBack},

    {{kStyleMenu, 7}, ShowStyles},
    {{kSetWidthMenu, kAnyItem}, ChangeWidths},
    {{kSetLayerMenu, kAnyItem}, ChangeLayers},
    {{kSetTextLayerMenu, kAnyItem}, ChangeTextLayers},

    {{kPadMenu, 13}, ToggleNumbers},
    {{kPadMenu, 12}, ToggleNames},
    {{kPadMenu, 11}, MovePads},
    {{kPadMenu, 10}, CopyPads},
    {{kPadMenu, 8}, RepeatPads},
    {{kPadMenu, 6}, DeletePads},
    {{kPadMenu, 1}, GoBack},
    {{kPadChangeMenu, kAnyItem}, ChangePads},

    {{kTextFileMenu, 14}, LoadAllTexts},
    {{kTextFileMenu, 12}, RewindTextFile},
    {{kTextFileMenu, 9}, PlaceNextText},
    {kTextFileItem, SelectTextFile},
    {kExtensionItem, TypeTextExtension},
    {kTextDirectoryItem, TypeTextDirectory},
};

// F9 does nothing without a pending fill. F10 ends the pending state but leaves the boundary, so a
// further set-up can still add to it.
void ServeFillKey(BlockEditor& editor, FunctionKey key) {
  if (key == kF9 && editor.fill_pending) FillArea(editor);
  if (key == kF10) {
    editor.fill_pending = false;
    editor.ReportMemory();
  }
}

void StartUp(BlockEditor& editor) {
  ShowEditorMenus(editor);
  if (!editor.symbol) editor.frame.ChainProgram("RAVOTS");

  const int menu = FirstMenu(editor.kernel);
  editor.mode = ModeOfMenu(menu);
  ShowModeMenu(editor, menu);
  // The flag is cleared before the redraw, so that a hidden notes symbol shows from the start.
  if (IsNotesSymbol(editor.symbol)) {
    editor.kernel.SetSymbolFlags(editor.symbol, ClearBits(kSymbolHidden));
  }
  editor.RedrawScreen();
  editor.ReportMemory();
}

}  // namespace
}  // namespace etchwork::library::gosten

namespace etchwork {

void RunGosten(Machine& machine) {
  namespace gosten = library::gosten;
  Frame frame(machine, gosten::kProgram);
  gosten::BlockEditor editor(frame, gosten::kEditor);
  gosten::StartUp(editor);

  // A command drops the pending fill but not the boundary; SetUpFill sets the flag again when it
  // has run through its elements.
  const library::LoopHooks hooks = {
      .on_key = [&](FunctionKey key) { gosten::ServeFillKey(editor, key); },
      .on_command = [&] { editor.fill_pending = false; },
  };
  for (;;) Dispatch(gosten::kCommands, editor, WaitForCommand(editor, hooks));
}

}  // namespace etchwork
