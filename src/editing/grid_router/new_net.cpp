// The one-net command: the user picks pins, which make a new net (or join the net that a pin has),
// and F9 routes it alone.
#include "editing/grid_router/commands.h"
#include "editing/grid_router/grid_preparation.h"
#include "editing/grid_router/grid_router.h"
#include "editing/grid_router/lists.h"
#include "editing/grid_router/route_nets.h"
#include "editing/net_assignment.h"
#include "modules/integrity.h"
#include "modules/tones.h"
#include "modules/view_control.h"

namespace etchwork::editing::grid_router {
namespace {

constexpr int kConfirmMenu = 45;
constexpr MenuItem kConfirmItem{kConfirmMenu, 18};
constexpr int kNetDisplayShown = 1;
constexpr Sound kSelectedClick{100, kClockTick};

// Waits until the user answers: a pick of any item in the confirm menu is a yes, F10 is a no.
// Other events are passed over, and both answers close the menu and clear the status text.
bool Confirm(GridRouter& router, const std::string& question) {
  Kernel& kernel = router.kernel;
  kernel.ShowStatusText(question);
  kernel.SetMenuItemText(kConfirmItem, question);
  kernel.OpenMenu(kConfirmMenu);
  bool yes = false;
  for (;;) {
    kernel.StartMenuInput();
    const Event event = router.cursor.Poll();
    // Comes before the look at the menu, so F10 wins if both arrive in one poll.
    if (router.BreakPressed()) break;
    if (event.ready && event.menu == kConfirmMenu) {
      yes = true;
      break;
    }
  }
  kernel.CloseMenu();
  kernel.ShowStatusText("");
  return yes;
}

void PickPin(GridRouter& router, NetAssignment& nets, Point cursor, int& added) {
  Kernel& kernel = router.kernel;
  const auto hit = kernel.PickComponent(router.cursor.view().WindowAt(cursor));
  if (!hit) return router.dialogue.AlertMessage("PIN NOT FOUND");

  const PinId pin = hit->pin;
  // A pin without a net, or on a net without a name, makes no claim and goes straight to the
  // adding below.
  if (const auto node = kernel.FindPadNet(pin); node && kernel.GetNetName(node->net)) {
    const NetClaim claim = nets.ClaimOn(node->net);
    if (claim.kind == NetClaim::Kind::kConflict) {
      kernel.DrawNetConnections(node->net);
      router.dialogue.ShowStatusNote("SELECT NEXT");
      return router.dialogue.AlertMessage(claim.text);
    }
    if (claim.kind == NetClaim::Kind::kQuestion && !Confirm(router, claim.text)) {
      return router.dialogue.AlertMessage("SELECT NEXT");
    }
    // The pin's old net is taken only after the user has agreed.
    if (claim.kind == NetClaim::Kind::kQuestion) nets.Take(node->net);
  }
  // A pin that is already a node of the net, say from an earlier click, is neither added nor
  // counted again, but is still confirmed to the user.
  if (!kernel.FindNetNode(nets.current(), pin)) {
    kernel.AddNetNode(nets.current(), pin, 0);
    ++added;
    NoteBoardChanged(kernel);
  }
  const auto component = kernel.GetComponent(pin.component);
  router.frame.speaker.Tone(kSelectedClick);
  router.dialogue.ShowMessage("SELECTED " + (component ? component->name : std::string()) + ", " +
                              std::to_string(pin.number));
}

void FinishNewNet(GridRouter& router, NetAssignment& nets, int added) {
  Kernel& kernel = router.kernel;
  const auto fresh = kernel.GetNet(nets.current());
  // F9 without a single pin picked: the begun net is given up, and nothing is routed.
  if (!fresh || fresh->node_count == 0) {
    nets.Abandon();
    return router.dialogue.ShowMessage("NET EMPTY");
  }
  // Entries of the merged nets would otherwise send a later run after nets that are now part of
  // this one.
  for (const NetId merged : nets.merged()) TakeOutOfNetLists(router, merged);
  const NetId net = nets.Finish();
  BuildFailedList(router);
  // Only newly added pins count; the nodes of a joined net were counted with that net.
  router.counts.total += added;
  RouteOneNet(router, net);
}

void RedrawNets(GridRouter& router) {
  router.kernel.SetParameter(kParamNetDisplaySet, kNetDisplayShown);
  RedrawScreen(router.kernel);
}

}  // namespace

// Tries one layer pair after another until a pass leaves no failed connection. Later pairs work on
// what the earlier ones left open.
void RouteOneNet(GridRouter& router, NetId net) {
  if (!CheckGridSize(router)) return;
  const auto found = router.kernel.GetNet(net);
  if (!found) return;
  const bool supply = (found->flags & kNetSupply) != 0;
  // A supply net stays in supply mode even when memory routing is on.
  Mode mode = supply ? Mode::kSupply : router.settings.memory ? Mode::kMemory : Mode::kSignal;
  for (bool done = false; !done;) {
    // Made anew for each mode, as NextLayerPair works through the list until no pair is left.
    std::vector<Layer> layers = EnabledLayers(router, mode);
    while (const auto pair = NextLayerPair(layers, mode, ViasAllowed(router, mode))) {
      PrepareGrid(router, *pair);
      const NetResult result = RouteNet(router, net, *pair);
      if (result.broken) {
        router.Announce("BREAK :");
        return ShowRouteResult(router);
      }
      if (!result.failed) {
        done = true;
        break;
      }
    }
    if (done || mode != Mode::kMemory) break;
    // Only memory mode gets a second round. What it could not join is tried as an ordinary signal,
    // after which the loop ends, so there are two rounds at most.
    mode = Mode::kSignal;
  }
  // Also shown when connections stay open; the failed count in the text tells.
  router.Announce("COMPLETED :");
  ShowRouteResult(router);
}

// Each turn of the outer loop makes one net. F9 routes it and F10 drops it, and both start the
// next; F8 in this menu drops it and goes back to the router menu.
void RouteNewNet(GridRouter& router) {
  Kernel& kernel = router.kernel;
  for (;;) {
    kernel.OpenMenu(kNewNetMenu);
    auto nets = NetAssignment::Begin(kernel);
    if (!nets) return router.dialogue.AlertNoMoreItems();
    kernel.SetAllNetFlags({0, kNetChosen | kNetEdited});
    kernel.SetAllViaFlags({0, 64});
    int added = 0;
    for (bool next = false; !next;) {
      kernel.StartMenuInput();
      kernel.Redraw(Pen::kOverlay);
      const Event event = router.cursor.Poll();
      const FunctionKey key = kernel.TakeFunctionKey();
      if (key == kF9) {
        FinishNewNet(router, *nets, added);
        next = true;
      } else if (key == kF10) {
        nets->Abandon();
        router.dialogue.CancelCommand();
        next = true;
      } else if (key == kF8 && event.menu == kNewNetMenu) {
        nets->Abandon();
        kernel.JumpToMenu(kRouterMenu);
        return RedrawNets(router);
      } else if (TakeSetting(router, event)) {
        // Settings can be changed between two picks without losing the pins picked so far.
        continue;
      } else if (event.ready && event.menu == kNewNetMenu && event.item == kSelectPinItem) {
        PickPin(router, *nets, event.at, added);
      }
      if (next) RedrawNets(router);
    }
  }
}

}  // namespace etchwork::editing::grid_router
