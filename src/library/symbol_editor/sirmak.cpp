/*
 * Starts the symbol editor and ties its menu items to the commands. RunSirmak sets up the frame
 * and the editor, loads the symbol for the menus, and then waits for one command after another and
 * dispatches it through the table. The loop has no end of its own: the program is left from within
 * a command. State that outlasts a command lives in the editor object, which is handed to each of
 * them.
 */
#include "library/symbol_editor/sirmak.h"

#include "library/symbol_core/adding.h"
#include "library/symbol_core/command_loop.h"
#include "library/symbol_core/connectivity.h"
#include "library/symbol_core/editor_settings.h"
#include "library/symbol_core/picking.h"
#include "library/symbol_editor/copies.h"
#include "library/symbol_editor/drawing.h"
#include "library/symbol_editor/element_commands.h"
#include "library/symbol_editor/exits.h"
#include "library/symbol_editor/hard_copy.h"
#include "library/symbol_editor/menus.h"
#include "library/symbol_editor/pad_commands.h"
#include "library/symbol_editor/pad_data.h"
#include "library/symbol_editor/renumbering.h"
#include "library/symbol_editor/reshaping.h"
#include "modules/command_table.h"

namespace etchwork::library::sirmak {
namespace {

// The traps and dialogue settings are shared constants; the name and the answer to a missing
// module are set here.
constexpr ProgramOptions kProgram = {
    .name = "SIRMAK",
    .traps = kEditorTraps,
    .dialogue = kEditorDialogue,
    .answers_missing_module = true,
};

constexpr EditorOptions kEditor = {.overview_includes_board = true};

// The mode is a template argument because the table holds plain functions and has no place for an
// extra value. Each mode thus gets a function of its own that fits a table row.
template <Mode kMode>
void EnterMode(SymbolEditor& editor) {
  OpenModeMenu(editor, kMode);
  editor.ReportMemory();
}

// Hands over the mode from which the block command was called, fixed for each table row in the
// same way as in EnterMode.
template <Mode kMode>
void EditBlock(SymbolEditor& editor) {
  ChainBlockProgram(editor, kMode);
}

// A direct edit has no main menu to go back to.
void LeaveDrawingMode(SymbolEditor& editor) {
  // ExitEditor is relied on not to come back; otherwise a direct edit would go on into the main
  // menu.
  if (IsDirectEdit(editor.kernel)) ExitEditor(editor);
  EnterMode<Mode::kMain>(editor);
}

// Each row joins a menu and an item to its command. A row with kAnyItem takes a whole menu, and
// its command has to tell the items apart itself. Commands may take the editor alone, as
// AddTypedPads does, or the cursor as well, as MovePad does. One command can serve several rows:
// DrawLine is in both the outline and the conductor menu. The pads menu goes straight back to the
// main menu, while the two drawing menus pass through LeaveDrawingMode, which makes a difference
// in a direct edit. A new menu item needs a row here to have any effect.
constexpr Command<SymbolEditor> kCommands[] = {
    {{kMainMenu, 13}, EnterMode<Mode::kOutlines>},
    {{kMainMenu, 12}, EnterMode<Mode::kConductors>},
    {{kMainMenu, 11}, EnterMode<Mode::kPads>},
    {{kMainMenu, 10}, ChainShapeProgram},
    {{kMainMenu, 6}, PrintHardCopy},
    {{kMainMenu, 4}, EditBlock<Mode::kMain>},
    {{kMainMenu, 1}, ExitEditor},
    {{kUnitMenu, kAnyItem}, ChooseUnit},
    {{kTextSizeMenu, kAnyItem}, ChooseTextSize},
    {{kVisibilityMenu, kAnyItem}, ChooseVisibility},

    {{kOutlineMenu, 12}, SwitchOutlineLayer},
    {{kOutlineMenu, 11}, DeleteElement},
    {kToConductorsItem, EnterMode<Mode::kConductors>},
    {{kOutlineMenu, 8}, MoveElement},
    {{kOutlineMenu, 6}, EditBlock<Mode::kOutlines>},
    {{kOutlineMenu, 1}, LeaveDrawingMode},
    {{kOutlineDrawMenu, 15}, DrawLine},
    {{kOutlineDrawMenu, 14}, DrawStraightPolyline},
    {{kOutlineDrawMenu, 13}, DrawRectangle},
    {{kOutlineDrawMenu, 12}, DrawArc},
    {{kOutlineDrawMenu, 11}, DrawCircle},
    {{kOutlineDrawMenu, 10}, DrawDot},
    {{kOutlineDrawMenu, 9}, DrawText},
    {{kOutlineModifyMenu, 15}, StretchElement},
    {{kOutlineModifyMenu, 11}, StretchArcRadius},
    {{kOutlineModifyMenu, 10}, StretchArcEnd},
    {{kOutlineModifyMenu, 9}, TurnTextOrArc},
    {{kOutlineModifyMenu, 7}, TurnLine},
    {{kOutlineModifyMenu, 5}, TurnTextOrArc},
    {{kOutlineCopyMenu, 15}, CopyElementInRow},
    {{kOutlineCopyMenu, 13}, CopyElementAround},
    {{kOutlineCopyMenu, 8}, CopyLineInParallel},
    {{kOutlineCopyMenu, 7}, CompletePolygon},

    {{kConductorMenu, 11}, DeleteElement},
    {kToOutlinesItem, EnterMode<Mode::kOutlines>},
    {{kConductorMenu, 9}, MoveElement},
    {{kConductorMenu, 6}, EditBlock<Mode::kConductors>},
    {{kConductorMenu, 1}, LeaveDrawingMode},
    {{kConductorDrawMenu, 14}, DrawLine},
    {{kConductorDrawMenu, 13}, DrawStraightPolyline},
    {{kConductorDrawMenu, 12}, DrawRectangle},
    {kConductorArcItem, DrawArc},
    {kTangentArcsItem, DrawTangentPolyline},
    {{kConductorModifyMenu, 15}, StretchElement},
    {{kConductorModifyMenu, 11}, StretchArcRadius},
    {{kConductorModifyMenu, 10}, StretchArcEnd},
    {{kConductorModifyMenu, 9}, TurnTextOrArc},
    {{kConductorModifyMenu, 7}, TurnLine},
    {{kConductorCopyMenu, 15}, CopyElementInRow},
    {{kConductorCopyMenu, 13}, CopyElementAround},
    {{kConductorCopyMenu, 8}, CopyLineInParallel},
    {{kConductorCopyMenu, 7}, CompletePolygon},
    {{kConnectionMenu, 13}, Reconnect},
    {{kConnectionMenu, 7}, ShowConnection},

    {{kStyleMenu, 7}, ShowElementStyle},
    {{kSetTextSizeMenu, kAnyItem}, ChangeTextSize},
    {{kSetWidthMenu, kAnyItem}, ChangeWidth},
    {{kSetLayerMenu, kAnyItem}, ChangeConductorLayer},
    {{kSetTextLayerMenu, kAnyItem}, ChangeTextLayer},

    {{kPadMenu, 14}, AddPadAtCursor},
    {{kPadMenu, 12}, RenumberPads},
    {{kPadMenu, 11}, AddTypedPads},
    {{kPadMenu, 10}, DeletePad},
    {{kPadMenu, 9}, TogglePadNumbers},
    {{kPadMenu, 8}, ToggleNameMarks},
    {{kPadMenu, 7}, MovePad},
    {{kPadMenu, 6}, MoveEntryName},
    {{kPadMenu, 5}, EditBlock<Mode::kPads>},
    {{kPadMenu, 1}, EnterMode<Mode::kMain>},
    {{kPadCopyMenu, 14}, CopyPadInRow},
    {{kPadCopyMenu, 12}, CopyPadAround},
    {{kPadDataMenu, 12}, EditPadValues},
    {{kPadDataMenu, 10}, EditPadShapes},
};

}  // namespace
}  // namespace etchwork::library::sirmak

namespace etchwork {

void RunSirmak(Machine& machine) {
  namespace sirmak = library::sirmak;
  // The frame comes first, since the editor is built on it, and so it is also destroyed last.
  Frame frame(machine, sirmak::kProgram);
  library::SymbolEditor editor(frame, sirmak::kEditor);

  const auto symbol = frame.kernel.GetSymbol(editor.symbol);
  // Without a symbol there is nothing to edit. ExitEditor must not return here, as the next line
  // reads the symbol.
  if (!symbol) sirmak::ExitEditor(editor);
  sirmak::SetUpMenus(editor, *symbol);
  // The menus are set up before the first drawing and the first wait for a command.
  editor.RedrawScreen();
  editor.ReportMemory();
  // Runs until a command leaves the program.
  for (;;) Dispatch(sirmak::kCommands, editor, WaitForCommand(editor));
}

}  // namespace etchwork
