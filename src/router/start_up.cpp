/*
 * Brings the router up in stages: screen, table sizes, panel, room for the strategy, tables, and
 * last the routing field drawn from those tables. A stage that fails ends the start with its
 * error, and the later ones do not run. Progress messages accompany the slow stages.
 */
#include "router/start_up.h"

#include <utility>

#include "modules/settings_file.h"
#include "router/board/board_frame.h"
#include "router/board/load_board.h"
#include "router/field/copper.h"
#include "router/screens/panel.h"
#include "router/screens/parameter_dialog.h"
#include "router/strategy/run_strategy.h"
#include "router/tables/groups.h"
#include "router/tables/spanning_tree.h"

namespace etchwork::router {
namespace {

void OpenScreen(Console& console) {
  Kernel& kernel = console.kernel();
  kernel.SetParameter(kParamSide, 0);
  kernel.SetParameter(kParamDisplayToggles.true_widths, 1);
  kernel.SetParameter(kParamLayoutUndefined, 0);

  console.EnterGraphics();
  console.MarkZoomStep();
  kernel.OpenMenu(kMainMenu);
  console.ClearMessage();
}

// A file that cannot be opened is no failure: the user is told and the defaults apply. A file that
// opens but does not parse gives nothing, and StartUp then stops.
std::optional<MemoryParameters> ReadMemoryParameters(Console& console, FileSystem& files) {
  Result<TextReader> file = files.OpenText(ProgramFile(console.kernel(), kMemoryParameterFile));
  if (!file) {
    console.ShowMessage("Can't open file to setup memory parameters. Use default.");
    console.BeepDone();
    return MemoryParameters{};
  }

  const auto parsed = ParseMemoryParameters(*std::move(file));
  if (const auto* sizes = std::get_if<MemoryParameters>(&parsed)) return *sizes;
  console.Complain(std::get<std::string>(parsed));
  return {};
}

Failure CreateTrees(Tables& tables) {
  for (auto& [id, net] : tables.nets) {
    // A net of exactly kMostNodes still passes. On failure, the nets before it already have their
    // trees.
    if (net.NodeCount() > kMostNodes) return RouterError::kNetTooLarge;
    BuildSpanningTree(net.nodes);
  }
  return {};
}

Failure LoadTables(Router& router) {
  Console& console = router.console;
  console.ShowMessage("Loading DataBase ...");
  // The sizes must be in the tables by now. The field is not allocated if the tables find no room,
  // and both shortages give the same error.
  if (!AllocateTables(router.room, router.tables.sizes) || !AllocateField(router.room)) {
    return RouterError::kExtendedMemory;
  }
  if (const Failure failure = LoadDataBase(console, router.tables, router.room)) return failure;

  console.ShowMessage("Creating of trees ...");
  if (const Failure failure = CreateTrees(router.tables)) return failure;

  console.ShowMessage("Connectivity ...");
  for (auto& [id, net] : router.tables.nets) {
    if (const Failure failure = Connectivity(net)) return failure;
  }
  return {};
}

// Needs the tables that LoadTables has filled. The final clearing also removes the last progress
// message, so none is left over the board.
void FillField(Console& console, RoutingField& field, const Tables& tables) {
  field.ComputeViaSizes(console.kernel().GetViaDefaults());

  console.ShowMessage("Initializing of pads ...");
  InitPads(field, tables);
  console.ShowMessage("Initializing of copper ...");
  InitCopperAreas(field, tables);
  console.ShowMessage("Initializing of traces and vias ...");
  InitTraces(field, tables);

  console.ClearMessage();
  PaintBoardFrame(console, field);
}

}  // namespace

Failure StartUp(Router& router, FileSystem& files) {
  Console& console = router.console;
  OpenScreen(console);

  const std::optional<MemoryParameters> sizes = ReadMemoryParameters(console, files);
  if (!sizes) return RouterError::kDirectMemory;
  router.tables.sizes = *sizes;

  InitPanel(console.kernel());
  ShowRouteParameters(console.kernel(), router.parameters);
  // Room for the strategy is claimed ahead of the tables and the field, so a shortage here shows
  // before the board is loaded. The user has already been told, so only the error is returned.
  if (!ReserveForStrategy(console, router.room, kStrategyBytes)) {
    return RouterError::kExtendedMemory;
  }

  if (const Failure failure = LoadTables(router)) return failure;
  FillField(console, router.field, router.tables);

  // The panel was set up before there were any nets, so it is refreshed now that the tables are
  // full.
  RefreshPanel(console.kernel(), router.tables);
  console.RedrawView();
  console.BeepDone();
  return {};
}

}  // namespace etchwork::router
