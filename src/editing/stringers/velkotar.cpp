#include "editing/stringers/velkotar.h"

#include "editing/stringers/commands.h"
#include "modules/command_table.h"
#include "modules/layout_module.h"

namespace etchwork::editing::stringers {
namespace {

constexpr ProgramOptions kProgram = {
    .name = "VELKOTAR",
    .traps = {.keys = kAllFunctionKeys},
    .reports_place_first = true,
};

void ReturnToEditor(StringerRouter& router);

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

void ReturnToEditor(StringerRouter& router) { router.module.ReturnToEditor(); }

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
  if (!stringers::BoardDefined(frame.kernel)) {
    frame.dialogue.BeepMessage("BOARD UNDEFINED");
    frame.kernel.JumpToMenu(kEditorRouteMenu);
    frame.ChainProgram("LAYOUT");
  }
  stringers::StringerRouter router(frame);
  for (;;) {
    const Event event = router.module.WaitForCommand();
    frame.speaker.Tone(kKeyClick);
    Dispatch(stringers::kCommands, router, event);
  }
}

}  // namespace etchwork
