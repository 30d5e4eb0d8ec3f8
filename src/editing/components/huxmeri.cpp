/*
 * Runs the component editor as a program of its own, driven by a table that ties menu items to
 * commands. Each round shows the settings, waits for a menu item and dispatches it to a handler,
 * which works on the one ComponentEditor that lives through all rounds. Settings changed by one
 * command are therefore there for the next.
 */
#include "editing/components/huxmeri.h"

#include "editing/components/commands.h"
#include "editing/components/reference.h"
#include "modules/command_table.h"

namespace etchwork::editing::components {
namespace {

constexpr ProgramOptions kProgram = {
    .name = "HUXMERI",
    .traps = {.keys = kAllFunctionKeys},
};

void ReturnToEditor(ComponentEditor& editor) { editor.module.ReturnToEditor(); }

// The kAnyItem rows stand below the exact items of their menu, so that a search from the top meets
// the exact ones first. Keep new items above them.
constexpr Command<ComponentEditor> kCommands[] = {
    {{kComponentsMenu, 13}, MovePickedComponent},
    {{kComponentsMenu, 12}, DeleteComponent},
    {{kComponentsMenu, 8}, EditValue},
    {{kComponentsMenu, 7}, LockComponent},
    {{kComponentsMenu, 6}, UnlockComponent},
    {{kComponentsMenu, 4}, ShowPadData},
    {{kComponentsMenu, 3}, ShowPinData},
    {{kComponentsMenu, 2}, MoveNamedComponent},
    {{kComponentsMenu, kLeaveItem}, ReturnToEditor},

    {{kPlaceMenu, 15}, PlaceComponents},
    {kReferenceItem, TypeReference},
    {{kPlaceMenu, 6}, PickReference},
    {{kPlaceMenu, kAnyItem}, ChangePlacementSetting},

    {{kChangeMenu, 14}, ChangeReference},
    {kChangeReferenceItem, TypeReference},
    {{kChangeMenu, kAnyItem}, ChangePlacementSetting},

    {{kNamesMenu, 12}, MoveName},
    {{kNamesMenu, 10}, ChangeNameSize},
    {{kNamesMenu, 7}, ShowName},
    {{kNamesMenu, 6}, HideName},

    {{kSwapMenu, 12}, SwapComponents},
    {{kSwapMenu, 10}, SwapGates},
    {{kSwapMenu, 8}, SwapLikePins},
    {{kSwapMenu, 6}, SwapAnyPins},

    {{kRenameMenu, 15}, RenameComponents},
    {{kRenameMenu, kAnyItem}, ChangeRenameSetting},

    {{kRenumberMenu, 15}, RenumberComponents},
    {{kRenumberMenu, kAnyItem}, ChangeRenumberSetting},
};

}  // namespace
}  // namespace etchwork::editing::components

namespace etchwork {

void RunHuxmeri(Machine& machine) {
  namespace components = editing::components;
  // The editor keeps references into the frame, so the frame is made first and destroyed last.
  Frame frame(machine, components::kProgram);
  components::ComponentEditor editor(frame);
  for (;;) {
    // Shown anew each round because a command may have changed them; PlaceGrid, for one, runs the
    // repeat count down.
    components::ShowSettings(editor);
    Dispatch(components::kCommands, editor, editor.module.WaitForCommand());
  }
}

}  // namespace etchwork
