/*
 * Turns a cursor position into a net and runs one routing or rework step on it. Each command goes
 * through PickNet, which gives the pick signal itself, so callers just stop on null. The steps
 * behind the commands report by their result, and the done signal tells the user of success.
 */
#include "router/picked_net.h"

#include "router/passes/rework.h"
#include "router/passes/route_nets.h"

namespace etchwork::router {
namespace {

constexpr int kPickReachInPixels = 2;

// Null, after the signal, when there is none.
NetRecord* PickNet(Router& router, Point cursor) {
  Kernel& kernel = router.console.kernel();
  // The reach grows with the zoom value: at 4 the window extends 8 to each side of the cursor.
  const int reach = kPickReachInPixels * router.console.SelectedZoom();
  const auto hit = kernel.PickComponent(PickWindow::Around(cursor, reach));
  const auto node = hit ? kernel.FindPadNet(hit->pin) : std::nullopt;
  NetRecord* net = node ? router.tables.FindNet(node->net) : nullptr;
  // A net that is found but not selected gets the same signal as an empty spot.
  if (net && net->selected) return net;

  router.console.BeepPick();
  return nullptr;
}

void ReworkPickedNet(Router& router, Point cursor, bool (*rework)(Job&, NetRecord&, Shown)) {
  NetRecord* net = PickNet(router, cursor);
  if (!net) return;
  if (net->branches.empty()) return router.console.BeepPick();
  // No signal at all means that the net was left without a change.
  if (rework(router.job, *net, Shown::kYes)) router.console.BeepDone();
}

}  // namespace

void RoutePickedNet(Router& router, Point cursor) {
  NetRecord* net = PickNet(router, cursor);
  // The done signal means that the routing ran to its end, not that each connection was found.
  if (net && RouteNet(router.job, *net)) router.console.BeepDone();
}

void ReRoutePickedNet(Router& router, Point cursor) {
  NetRecord* net = PickNet(router, cursor);
  // Picks the net a second time from the same cursor; the done signal comes from the routing.
  if (net && UnrouteNet(router.job, *net)) RoutePickedNet(router, cursor);
}

void UnroutePickedNet(Router& router, Point cursor) {
  if (NetRecord* net = PickNet(router, cursor)) UnrouteNet(router.job, *net);
  router.console.BeepDone();
}

void ReduceViasPicked(Router& router, Point cursor) {
  ReworkPickedNet(router, cursor, ReduceNetVias);
}

void SmoothPickedNet(Router& router, Point cursor) { ReworkPickedNet(router, cursor, SmoothNet); }

}  // namespace etchwork::router
