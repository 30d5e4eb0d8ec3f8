/*
 * Runs the router as a menu-driven program and hands control to LayOut.Exe at the end. RunKestravo
 * loads the menus and tests for XMS, then RouterMain builds one Router and loops over menu events,
 * which kCommands maps to the small handlers. They share that Router, so a strategy that is read,
 * edited or defaulted is the one that the next run uses. A failed start-up skips the loop and the
 * final connectivity step, and comes back as a Failure to be shown.
 */
#include "router/kestravo.h"

#include "modules/command_table.h"
#include "router/board/final_connectivity.h"
#include "router/passes/rework.h"
#include "router/passes/route_nets.h"
#include "router/picked_net.h"
#include "router/screens/panel.h"
#include "router/screens/parameter_dialog.h"
#include "router/start_up.h"
#include "router/strategy/run_strategy.h"
#include "router/strategy/strategy_editor.h"

namespace etchwork::router {
namespace {

// The event loop tests for this item itself, so it has no row in kCommands.
constexpr MenuItem kQuit{kQuitMenu, 9};
constexpr int kChainFailed = 255;

// The pass is a template argument, so each instance is a plain function that fits the command
// table.
template <void (*Pass)(Job&)>
void OnAllNets(Router& router) {
  Pass(router.job);
  router.console.RedrawView();
  router.console.BeepDone();
}

template <int Menu>
void OpenMenu(Router& router) {
  router.console.kernel().OpenMenu(Menu);
}

void SelectNets(Router& router) { NetsList(router.console, router.tables); }

void TurnLayers(Router& router) {
  ToggleLayerDirection(router.console.kernel(), router.field);
  router.console.BeepClick();
}

void SetParameter(Router& router, const Event& event) {
  ParameterDialog(router.console, router.parameters, event.item);
}

void Run(Router& router) {
  RunStrategy(router.console, router.job, router.strategy, router.memory);
}

void Edit(Router& router) {
  EditStrategy(router.console, router.strategy, router.strategy_file.name());
}

// Replaces the strategy in memory only; storing it takes a separate WriteFile.
void TakeDefault(Router& router) {
  router.strategy = DefaultStrategyTable(NetsWithFlag(router.console.kernel(), kNetSupply));
  router.console.BeepClick();
}

void ReadFile(Router& router) { router.strategy_file.Read(router.strategy); }
void WriteFile(Router& router) { router.strategy_file.Write(router.strategy); }
void AskName(Router& router) { router.strategy_file.AskName(); }
void AskPath(Router& router) { router.strategy_file.AskPath(); }
void ChangeView(Router& router, const Event& event) { router.console.ViewMenu(event); }

constexpr Command<Router> kCommands[] = {
    {{kMainMenu, 17}, UnroutePickedNet},
    {{kMainMenu, 15}, OnAllNets<RouteNets>},
    {{kMainMenu, 14}, RoutePickedNet},
    {{kMainMenu, 12}, OnAllNets<ReRouteNets>},
    {{kMainMenu, 11}, ReRoutePickedNet},
    {{kMainMenu, 9}, OnAllNets<ReduceVias>},
    {{kMainMenu, 8}, ReduceViasPicked},
    {{kMainMenu, 6}, OnAllNets<SmoothNets>},
    {{kMainMenu, 5}, SmoothPickedNet},

    {{kSetupMenu, 11}, TurnLayers},
    {{kSetupMenu, 8}, SelectNets},
    {{kSetupMenu, 1}, OpenMenu<kMainMenu>},
    {{kParameterMenu, kAnyItem}, SetParameter},

    {{kStrategyMenu, 16}, Run},
    {{kStrategyMenu, 13}, Edit},
    {{kStrategyMenu, 12}, TakeDefault},
    {{kStrategyMenu, 9}, ReadFile},
    {{kStrategyMenu, 8}, WriteFile},
    {{kStrategyMenu, 6}, AskName},
    {{kStrategyMenu, 4}, AskPath},
    {{kStrategyMenu, 1}, OpenMenu<kSetupMenu>},

    {{kHelperViewMenu, kAnyItem}, ChangeView},
};

// From the start-up until the user quits.
Failure RouterMain(Machine& machine, Console& console) {
  // The Router is local, so it is destroyed before RunKestravo chains to the next program.
  Router router(machine, console);
  if (const Failure failure = StartUp(router, machine.files)) return failure;

  for (Event event = console.WaitMenuEvent(); !event.Is(kQuit); event = console.WaitMenuEvent()) {
    if (Dispatch(kCommands, router, event)) RefreshPanel(console.kernel(), router.tables);
  }

  console.ShowMessage("Connectivity...");
  FinalConnectivity(console.kernel());
  console.ClearMessage();
  return {};
}

// Returns only when the board view is missing.
void ReturnToLayout(Console& console, Programs& programs) {
  console.LeaveGraphics();
  static_cast<void>(programs.Chain("LayOut.Exe"));
}

// What a program leaves behind when it ends is its text screen, so the message goes there too.
[[noreturn]] void EndWithoutDriver(Console& console) {
  constexpr std::string_view kMessage = "Could not find XMS driver ...";
  console.ShowMessage(kMessage);
  console.screen().PrintLine(kMessage);
  End();
}

}  // namespace

void RunKestravo(Machine& machine) {
  Console console(machine);
  if (!console.LoadMenuFiles("KESTRAVO")) End();
  if (!XmsInit(machine.extended_memory)) EndWithoutDriver(console);

  const Failure failure = RouterMain(machine, console);
  // An empty Failure means a normal quit. If the chain comes back, graphics must be entered again,
  // because ReturnToLayout has left it and an error is still to be shown.
  if (!failure) {
    ReturnToLayout(console, machine.programs);
    console.EnterGraphics();
  }

  // A start-up failure shows its own error; after a normal quit there is none, so kDirectMemory is
  // shown.
  console.ShowError(failure.value_or(RouterError::kDirectMemory));
  ReturnToLayout(console, machine.programs);
  End(kChainFailed);
}

// End is reached only if Chain comes back, and the exit code is then 255.
void RunKestrun(Machine& machine) {
  static_cast<void>(machine.programs.Chain("KESTRAVO.EXE"));
  End(kChainFailed);
}

}  // namespace etchwork::router
