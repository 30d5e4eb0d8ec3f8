/*
 * Runs the router as a program of its own: after the start it waits for a command, dispatches it
 * through a table and waits again, until a command chains to another program. One GridRouter lives
 * through the whole run and carries settings, counts and the cell frame from one command to the
 * next. Picks in the settings menus do not reach the table, as the wait serves them itself.
 * StartUp has to come before the first wait, since it loads the module and the menus and builds
 * the lists behind the counts.
 */
#include "editing/grid_router/navisket.h"
#include "editing/grid_router/commands.h"
#include "editing/grid_router/grid_preparation.h"
#include "editing/grid_router/grid_router.h"
#include "editing/grid_router/lists.h"

#include <cstdio>
#include <utility>

#include "modules/command_table.h"
#include "modules/command_wait.h"
#include "modules/integrity.h"
#include "modules/menu_items.h"
#include "modules/tones.h"

namespace etchwork::editing::grid_router {
namespace {

constexpr ProgramOptions kProgram = {
    .name = "NAVISKET",
    .traps = {.keys = KeySet({kF3, kF4, kF5, kF6, kF8, kF9, kF10})},
    .answers_missing_module = true,
};

constexpr Sound kGiveUpTone{2000, kClockTick};

// The message line keeps the counts while the user picks.
constexpr CommandWait kWait = {.start = WaitStart::kOverlayBeforeInput, .clears_message = false};

// Made empty at every start for the routing module's own use; nothing here reads it.
constexpr SlotId kModuleWorkSlot{10014};

void RouteAllNets(GridRouter& router) { RouteAll(router, false); }
void RouteUntilFail(GridRouter& router) { RouteAll(router, true); }
void Leave(GridRouter& router);

// clang-format off
constexpr Command<GridRouter> kCommands[] = {
    {{kRouterMenu, 16}, RouteAllNets},
    {{kRouterMenu, 15}, RouteUntilFail},
    {{kRouterMenu, 13}, RouteNewNet},
    {{kOptimiseMenu, 6}, OptimiseTraces},
    {{kQuitMenu, 6}, Leave},
    {{kSetupMenu, 18}, DefineRouteWindow},
};
// clang-format on

void Leave(GridRouter& router) {
  // Changed before the call below, which shows the window by this setting.
  router.settings.window = false;
  ShowRouteWindow(router);
  MarkIntegrityWord(router.kernel);
  router.frame.ChainProgram("LAYOUT");
}

// Control does not come back from here, so StartUp goes on after its checks as if they had passed.
[[noreturn]] void GiveUp(GridRouter& router, std::string_view message) {
  router.dialogue.ShowMessage(message);
  router.frame.speaker.Tone(kGiveUpTone);
  router.dialogue.PromptLine(message);
  router.frame.ChainProgram("LAYOUT");
}

bool LoadRoutingModule(GridRouter& router) {
  return router.kernel.LoadModule(SystemString::kUtilityModule, kRouteModule);
}

MenuItem OnOffItem(int menu, bool on) { return {menu, on ? kOnItem : kOffItem}; }

void MarkSettingsMenus(GridRouter& router) {
  Kernel& kernel = router.kernel;
  const RouterSettings& settings = router.settings;
  kernel.SelectMenuItem(OnOffItem(kSignalViaMenu, settings.signal_vias));
  kernel.SelectMenuItem(OnOffItem(kSupplyViaMenu, settings.supply_vias));
  kernel.SelectMenuItem(OnOffItem(kSignalMenu, settings.signals));
  kernel.SelectMenuItem(OnOffItem(kSupplyMenu, settings.supplies));
  kernel.SelectMenuItem(OnOffItem(kMemoryMenu, settings.memory));
  kernel.SelectMenuItem(OnOffItem(kWindowMenu, settings.window));
  // The menus of the modes are numbered in a row, so the mode is an offset: mode 2 has width menu
  // 18 and layer menu 103.
  for (int mode = 0; mode < kModeCount; ++mode) {
    kernel.SelectMenuItem(WidthItem(kSignalWidthMenu + mode, settings.width_index[mode]));
    for (int layer = kFirstMenuLayer; layer <= kLastMenuLayer; ++layer) {
      kernel.CheckMenuItem(LayerItem(kSignalLayerMenu + mode, LayerOf(layer)),
                           settings.layers[mode][layer]);
    }
  }
  // The width menus show the board's widths as they are now.
  for (int index = 0; index < kTraceWidthCount; ++index) {
    const std::string text = kernel.GetCellText(TraceWidthCell(index));
    for (int menu = kSignalWidthMenu; menu <= kMemoryWidthMenu; ++menu) {
      kernel.SetCaption(WidthItem(menu, index), text);
    }
  }
}

void ShowCellCode(GridRouter& router, Point cursor) {
  // Room for seven hex digits and the terminator; snprintf cuts off what is longer.
  char text[8];
  std::snprintf(text, sizeof text, "%X", router.grid.GetCell(router.CellOf(cursor)));
  router.dialogue.ShowMessage(text);
}

Event WaitForCommand(GridRouter& router) {
  Kernel& kernel = router.kernel;
  BeginCommandWait(router.frame, kWait);
  kernel.SetParameter(kParamAwaitingCommand, 1);
  AnnotationWarning(router.frame);
  // Taking the verdict out empties it, so it is shown for one wait only; the next one without a
  // verdict shows the warning and the counts.
  const std::string verdict = std::exchange(router.verdict, "");
  router.dialogue.ShowMessage(!verdict.empty()
                                  ? verdict
                                  : AnnotationWarningText(kernel) + " TOTAL " +
                                        std::to_string(router.counts.total) + router.CountsText());
  const auto poll = [&] {
    const Event event = router.cursor.Poll();
    // F4 is served and cleared inside the poll, so the wait goes on and does not see the key.
    if (kernel.function_key() == kF4) {
      kernel.set_function_key(kNoFunctionKey);
      ShowCellCode(router, event.at);
    }
    return event;
  };
  // A settings pick is served here, and the wait goes on without starting again.
  for (;;) {
    const Event event = AwaitPickedItem(router.frame, kWait, poll);
    // The parameter is 1 only while input is awaited. It is cleared before a setting or a command
    // is served, and set again before the wait goes on.
    kernel.SetParameter(kParamAwaitingCommand, 0);
    if (!TakeSetting(router, event)) return event;
    kernel.SetParameter(kParamAwaitingCommand, 1);
  }
}

void StartUp(GridRouter& router) {
  Kernel& kernel = router.kernel;
  kernel.DeleteSlot(kModuleWorkSlot);
  kernel.CreateSlot(kModuleWorkSlot, "ROUTWORK");

  if (!LoadRoutingModule(router)) GiveUp(router, "MODULE FLIMAR.BIN NOT FOUND");
  router.frame.LoadMenuFiles("NAVISKET");
  // The marks go into the menus just loaded, so this cannot come earlier.
  MarkSettingsMenus(router);
  router.cursor.InitViewMenus();
  kernel.RefreshLayerMenu();
  ShowRouteWindow(router);

  router.counts = {};
  if (!kernel.GetBoardOutline()) GiveUp(router, "BOARD UNDF.");
  kernel.JumpToMenu(kRouterMenu);
  kernel.RepaintMenu();
  // The result is not used: a grid that does not fit brings its message here, and the start goes
  // on. RouteOneNet checks again before it routes.
  CheckGridSize(router);
  BuildNetList(router);
  BuildFailedList(router);
  CountRoutedNodes(router);
}

}  // namespace

// Returns true when the event was a settings pick and has been served, so the caller just goes on
// waiting. Both the command wait and the pin picking of RouteNewNet call it.
bool TakeSetting(GridRouter& router, const Event& event) {
  const int menu = event.menu;
  const bool settings_menu = (menu >= kSignalViaMenu && menu <= kMemoryWidthMenu) ||
                             (menu >= kSignalLayerMenu && menu <= kMemoryLayerMenu);
  if (!event.ready || event.item == 0 || !settings_menu) return false;

  Kernel& kernel = router.kernel;
  RouterSettings& settings = router.settings;
  // Has a meaning for the on/off menus only; the width and layer menus read the picked cell
  // instead.
  const bool on = event.item != kOffItem;
  switch (menu) {
    case kSignalViaMenu:
      settings.signal_vias = on;
      break;
    case kSupplyViaMenu:
      settings.supply_vias = on;
      break;
    case kSignalMenu:
      settings.signals = on;
      break;
    case kSupplyMenu:
      settings.supplies = on;
      break;
    case kMemoryMenu:
      settings.memory = on;
      break;
    case kWindowMenu:
      settings.window = on;
      ShowRouteWindow(router);
      break;
    default:
      // Only menus 16 to 18 and 101 to 103 get here. Menu 17, for example, sets the width index of
      // mode 1.
      if (menu <= kMemoryWidthMenu) {
        settings.width_index[menu - kSignalWidthMenu] = kernel.GetMenuCell(event.Picked()).value;
      } else {
        const int mode = menu - kSignalLayerMenu;
        // The mask keeps the index at kLayerCount - 1 or below, within the array.
        const int layer = kernel.GetMenuCell(event.Picked()).value & (kLayerCount - 1);
        const bool enabled = !settings.layers[mode][layer];
        settings.layers[mode][layer] = enabled;
        kernel.CheckMenuItem(event.Picked(), enabled);
        // Switching a layer on also shows it; switching it off leaves the display as it is.
        if (enabled) kernel.SetLayerShown(LayerOf(layer), true);
      }
  }
  // Layer menus stay open, so that several layers can be switched in a row.
  if (menu <= kMemoryWidthMenu) kernel.CloseMenu();
  kernel.StartMenuInput();
  return true;
}

}  // namespace etchwork::editing::grid_router

namespace etchwork {

void RunNavisket(Machine& machine) {
  namespace grid_router = editing::grid_router;
  Frame frame(machine, grid_router::kProgram);
  frame.EnterGraphics();
  grid_router::GridRouter router(frame);
  grid_router::StartUp(router);
  // The loop has no end of its own; the program is left when a command such as Leave chains to
  // another.
  for (;;) Dispatch(grid_router::kCommands, router, grid_router::WaitForCommand(router));
}

}  // namespace etchwork
