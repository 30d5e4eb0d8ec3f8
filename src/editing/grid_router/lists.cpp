// The lists of a run: the nets still to route, the nets put off, and the nodes that failed.
#include <cmath>
#include <cstdlib>

#include "editing/grid_router/grid_router.h"
#include "editing/grid_router/lists.h"

namespace etchwork::editing::grid_router {
namespace {

constexpr int kLengthWeightPercent = 25;

}  // namespace

void BuildNetList(GridRouter& router) {
  Kernel& kernel = router.kernel;
  kernel.CreateSlot(kNetListSlot, "ROUTNETS");
  kernel.CreateSlot(kDeferredSlot, "ROUTLATE");
  router.counts.total = 0;
  // Filters are a value and a mask: {0, kNetBus} takes the nets whose bus flag is clear.
  for (const Net& net : kernel.Nets({0, kNetBus})) {
    // Counted before the skips below, so the total also covers nets that are already fully
    // connected, just as the routed count does.
    router.counts.total += net.node_count;
    const int kind = (net.flags & kNetSupply) != 0 ? kSupplyKind : kSignalKind;
    if (!kernel.FindMarkedNode(net.id, {0, kNodeConnected})) continue;
    if (!kernel.BeginNetTree(net.id)) continue;
    const Box box = kernel.GetNetTreeBox();
    const int spread =
        std::abs(box.greatest.x - box.least.x) + std::abs(box.greatest.y - box.least.y);
    // A box of 1000 by 600 has a spread of 1600 and gives an estimate of 400.
    const int estimate = static_cast<int>(std::lround(spread * kLengthWeightPercent / 100.0));
    kernel.PutSlotElement(kNetListSlot, {0, kind, 0, net.id.number(), estimate});
  }
}

void BuildFailedList(GridRouter& router) {
  Kernel& kernel = router.kernel;
  kernel.CreateSlot(kFailedSlot, "ROUTFAIL");
  for (const Net& net : kernel.Nets({0, kNetBus})) {
    for (int start = 1;;) {
      const auto node = kernel.FindMarkedNode(net.id, {kNodeFailed, kNodeFailed}, start);
      if (!node) break;
      // The net and the node index are read back as c and d by ShowRouteResult.
      kernel.PutSlotElement(kFailedSlot, {1, 0, 0, net.id.number(), node->index});
      // Going on one past the hit keeps the search from finding the same node forever.
      start = node->index + 1;
    }
  }
}

void CountRoutedNodes(GridRouter& router) {
  Kernel& kernel = router.kernel;
  router.counts.routed = 0;
  for (const Net& net : kernel.Nets({0, kNetBus})) {
    for (int start = 1;;) {
      const auto node = kernel.FindMarkedNode(net.id, {kNodeConnected, kNodeConnected}, start);
      if (!node) break;
      ++router.counts.routed;
      start = node->index + 1;
    }
  }
}

void ShowRouteResult(GridRouter& router) {
  Kernel& kernel = router.kernel;
  // All marks are cleared first, so a node that has left the list since the last run does not stay
  // marked as failed.
  kernel.SetAllNodeMarks({0, kNodeFailed});
  for (const SlotElement& failed : kernel.SlotElements(kFailedSlot)) {
    kernel.SetNodeMarks(NetId(failed.c), failed.d, {kNodeFailed, kNodeFailed});
  }
  RedrawScreen(kernel);
  kernel.DrawAllVias();
}

void DeferNet(GridRouter& router, const SlotElement& entry) {
  Kernel& kernel = router.kernel;
  if (kernel.FindSlotElementByC(kDeferredSlot, 1, entry.c)) return;
  kernel.PutSlotElement(kDeferredSlot, entry);
}

void TakeOutOfNetLists(GridRouter& router, NetId net) {
  for (const SlotId slot : {kNetListSlot, kDeferredSlot}) {
    // Each search starts from the first position again, so a deletion cannot make it step over an
    // entry, and repeated entries of the net go too.
    while (const auto position = router.kernel.FindSlotElementByC(slot, 1, net.number())) {
      router.kernel.DeleteSlotElement(slot, *position);
    }
  }
}

}  // namespace etchwork::editing::grid_router
