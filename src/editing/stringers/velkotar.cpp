/*
 * Runs the stringer router as a program of its own, from entering graphics to handing over to the
 * layout editor. RunVelkotar checks for a board, builds the one StringerRouter that all commands
 * share, and then waits for an event and dispatches it through the command table, again and again.
 * The loop has no exit of its own: the program ends when LeaveToEditor chains to the editor.
 */
#include "editing/stringers/velkotar.h"

#include "editing/stringers/commands.h"
#include "modules/command_table.h"
#include "modules/command_wait.h"
#include "modules/layout_module.h"
#include "modules/tones.h"

namespace etchwork::editing::stringers {
namespace {

constexpr ProgramOptions kProgram = {
    .name = "VELKOTAR",
    .traps = {.keys = kAllFunctionKeys},
    .reports_place_first = true,
};

// Declared ahead because the table below refers to it.
void ReturnToEditor(StringerRouter& router);

// Handlers take the router alone, or with it the cursor position or the whole event, as
// RoutePadStringer and ChooseWidth do.
constexpr Command<StringerRouter> kCommands[] = {
    {{kStringersMenu, 5}, RouteNetStringers},
    {{kStringersMenu, 6}, RoutePadStringer},
    {{kStringersMenu, 3}, ShowItemNet},
    {{kStringersMenu, 2}, CountStringers},
    {{kStringersMenu, kLeaveItem}, ReturnToEditor},

    {{kSettingsMenu, 3}, ChangeDirectionMode},
    {{kSettingsMenu, 5}, EnterLeastLength},
    {{kSettingsMenu, 7}, EnterGreatestLength},
    {{kSettingsMenu, 9}, EnterClearance},
    {{kSettingsMenu, 13}, ToggleRoutingLayer},
    {{kSettingsMenu, 15}, ToggleEndVia},
    {{kSettingsMenu, 17}, ChooseReferenceNet},

    {{kEditorWidthMenu, kCloseWidthsItem}, CloseWidthMenu},
    {{kEditorWidthMenu, kAnyItem}, ChooseWidth},
};

// Takes the frame and not the router, because it is also needed before a router exists. The menu
// is chosen first, since chaining does not return.
[[noreturn]] void LeaveToEditor(Frame& frame) {
  frame.kernel.JumpToMenu(kEditorRouteMenu);
  frame.ChainProgram("LAYOUT");
}

void ReturnToEditor(StringerRouter& router) { LeaveToEditor(router.frame); }

// The view commands take their events first. Any other event clicks and clears the message line;
// one without an item is passed over.
constexpr CommandWait kWait = {
    .start = WaitStart::kInputOnly, .empty_event = EmptyEvent::kAcknowledged, .tone = kKeyClick};

Event WaitForCommand(StringerRouter& router) {
  return AwaitCommand(router.frame, kWait, [&router] { return router.cursor.Poll(); });
}

// Stringers need a board: a named first page with an outline.
bool BoardDefined(Kernel& kernel) {
  return kernel.GetPageName(kBoardPage) && kernel.GetBoardOutline();
}

}  // namespace
}  // namespace etchwork::editing::stringers

namespace etchwork {

void RunVelkotar(Machine& machine) {
  namespace stringers = editing::stringers;
  Frame frame(machine, stringers::kProgram);
  frame.EnterGraphics();
  // Checked before the router is built, as its constructor already reads the board's sizes and
  // changes menus. LeaveToEditor does not return, so the code below runs only with a board.
  if (!stringers::BoardDefined(frame.kernel)) {
    frame.dialogue.BeepMessage("BOARD UNDEFINED");
    stringers::LeaveToEditor(frame);
  }
  stringers::StringerRouter router(frame);
  for (;;) Dispatch(stringers::kCommands, router, stringers::WaitForCommand(router));
}

}  // namespace etchwork
