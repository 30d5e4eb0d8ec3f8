// LAYOUT, the board view.

#include <algorithm>

#include "host/launchers/board_keeper.h"
#include "host/launchers/launchers.h"
#include "modules/board_name.h"
#include "modules/hand_over.h"
#include "modules/layout_module.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

constexpr std::string_view kName = "LAYOUT";  // Of its menu set too.
constexpr ProgramOptions kProgram = {.name = kName, .traps = {.keys = kAllFunctionKeys}};
constexpr int kBoardMenu = 0;

// Each prepares what a program expects to find. False when the user cancels.
bool LeaveReturnName(Frame& frame);
bool LeaveBoardPath(Frame& frame);
bool PrepareCopperEdit(Frame& frame);
bool PrepareNotesEdit(Frame& frame);

// One menu item and the program it starts. A null prepare means that nothing has to be left for
// the program, and an entry that can do without a board has to say so.
struct Launch {
  MenuItem item;
  std::string_view program;
  bool (*prepare)(Frame&) = nullptr;
  bool needs_board = true;
};

// RAVOTS is listed three times: from the board menu it starts without a board or preparation,
// while the two edit items first choose the symbol it is to open.
constexpr Launch kLaunches[] = {
    {{kBoardMenu, 11}, "ZIMBOTEL"},
    {{kBoardMenu, 10}, "DALMISTO"},
    {{kBoardMenu, 9}, "SELMIK", LeaveReturnName},
    {{kBoardMenu, 7}, "ANKREL"},
    {{kBoardMenu, 6}, "GUNTARI", LeaveBoardPath},
    {.item = {kBoardMenu, 5}, .program = "KORBELIN", .needs_board = false},
    {{kBoardMenu, 4}, "XOLMAR"},
    {.item = {kBoardMenu, 2}, .program = "RAVOTS", .needs_board = false},
    {.item = {kBoardMenu, 1}, .program = "JOVANTIK", .needs_board = false},

    {{kEditorEditMenu, 15}, "VOBLIN"},
    {{kEditorEditMenu, 14}, "HUXMERI"},
    {{kEditorEditMenu, 13}, "TORNEB"},
    {{kEditorEditMenu, 11}, "RAVOTS", PrepareCopperEdit},
    {{kEditorEditMenu, 10}, "RAVOTS", PrepareNotesEdit},

    {{kEditorRouteMenu, 15}, "MURDANE1"},
    {{kEditorRouteMenu, 14}, "MURDANE2"},
    {{kEditorRouteMenu, 12}, "KESTRUN"},
    {{kEditorRouteMenu, 11}, "NAVISKET"},
    {{kEditorRouteMenu, 10}, "VELKOTAR"},
};

bool LeaveReturnName(Frame& frame) {
  SetReturnProgram(frame.kernel, kName);
  return true;
}

// Back annotation ends with an empty database, and the start menu reopens the board.
bool LeaveBoardPath(Frame& frame) {
  frame.kernel.SetSystemString(SystemString::kBoardToReopen, BoardPath(frame.kernel));
  return true;
}

// Creates the symbol under its fixed number only when it does not exist yet, so a later edit finds
// the earlier drawing. The hidden flag is cleared in either case. When creation fails the user is
// told, and false keeps Start from chaining.
bool PrepareSymbolEdit(Frame& frame, SymbolId symbol, std::string_view name) {
  Kernel& kernel = frame.kernel;
  if (!kernel.GetSymbol(symbol) && !kernel.CreateSymbol(name, symbol)) {
    frame.dialogue.AlertSymbolLimit();
    return false;
  }
  kernel.SetSymbolFlags(symbol, ClearBits(kSymbolHidden));
  PrepareDirectSymbolEdit(kernel, symbol, SymbolEditReturn::kCaller);
  return true;
}

bool PrepareCopperEdit(Frame& frame) {
  const std::string typed = Trimmed(frame.dialogue.PromptLine("Copper area (1-8) - ").text);
  // The text is compared with each number as written: " 3 " is trimmed and opens area 3 as
  // "@GND3", while "03" or an empty line matches none and cancels the command.
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    if (typed != std::to_string(area)) continue;
    frame.dialogue.ClearMessage();
    return PrepareSymbolEdit(frame, CopperAreaSymbol(area), "@GND" + typed);
  }
  frame.dialogue.CancelCommand();
  return false;
}

bool PrepareNotesEdit(Frame& frame) { return PrepareSymbolEdit(frame, kDesignNotesSymbol, "@DES"); }

// The board is checked before prepare runs, so without one the user is asked nothing and no symbol
// is created.
void Start(Frame& frame, const Launch& launch) {
  if (launch.needs_board && !IsBoardLoaded(frame.kernel)) {
    return frame.dialogue.BeepMessage("Board undefined");
  }
  if (launch.prepare && !launch.prepare(frame)) return;

  // An Alt key pressed here would send the module on to another.
  frame.kernel.SetParameterWord(kParamLastKey, 0);
  frame.ChainProgram(launch.program);
}

// Whether the program before this one has shown something else than the board as it was left.
bool IsViewLost(Kernel& kernel) {
  // Either sign is enough: a program asked for a redraw, as KALFERN does when it ends, or the menu
  // set named in the cell is not the one of LAYOUT.
  return kernel.GetParameter(kParamRedrawPending) != 0 ||
         TrimmedRight(kernel.GetCellText(kMenuSetCell)) != kName;
}

// Brings the database to the state that the view expects: a board page exists, the parameter tells
// whether a board is undefined, and the copper areas, numbered from 1, are not hidden.
void PrepareBoard(Kernel& kernel) {
  if (!kernel.GetPageName(kBoardPage)) CreateBackupPage(kernel);
  kernel.SetParameter(kParamLayoutUndefined, !IsBoardLoaded(kernel));
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    kernel.SetSymbolFlags(CopperAreaSymbol(area), ClearBits(kSymbolHidden));
  }
}

// A redraw clears the message line unless a symbol is on view, and the last program's message has
// yet to be read.
void RedrawKeepingMessage(Kernel& kernel) {
  // The parameter is raised for this one redraw and dropped at once, as later redraws are of the
  // board again.
  kernel.SetParameter(kParamNonBoardView, 1);
  RedrawScreen(kernel);
  kernel.SetParameter(kParamNonBoardView, 0);
}

void ShowBoard(Kernel& kernel, CursorControl& cursor, bool recentre) {
  cursor.InitViewMenus();
  kernel.JumpToMenu(kBoardMenu);

  const auto outline = kernel.GetBoardOutline();
  ViewControl& view = cursor.view();
  // Only the centre moves and the zoom is kept. Without an outline the view goes to the origin,
  // and when nothing was lost it stays where the user left it.
  if (recentre) view.SetView(outline ? outline->box.Centre() : Point{}, view.zoom());
  RedrawKeepingMessage(kernel);
  kernel.ShowStatusText(outline ? "Board " + GetFirstPageName(kernel) : "No board");
}

}  // namespace

void RunLayout(Machine& machine, KernelState& state) {
  Frame frame(machine, kProgram);
  Kernel& kernel = frame.kernel;
  // Has to be read first, because the steps below replace the menu set and redraw the screen,
  // which are what it judges by.
  const bool view_lost = IsViewLost(kernel);
  ResetHandOvers(kernel, state);
  PrepareBoard(kernel);

  frame.EnterGraphics();
  kernel.DropMenuSet();
  frame.LoadMenuFiles(kName);
  CursorControl cursor(frame);
  ShowBoard(kernel, cursor, view_lost);

  kernel.StartMenuInput();
  // The loop has no exit of its own: the view is left from inside a call, such as the chaining in
  // Start. After a refused or cancelled launch it simply waits for the next pick.
  for (;;) {
    const Event event = cursor.Poll();
    if (!event.ready || event.item == 0) continue;

    // Clearing comes before the launch, so that a message such as "Board undefined" stays until
    // the next pick.
    frame.dialogue.ClearMessage();
    const auto* launch = std::ranges::find(kLaunches, event.Picked(), &Launch::item);
    if (launch != std::end(kLaunches)) Start(frame, *launch);
  }
}

}  // namespace etchwork::host
