/*
 * Carries out on the kernel's board what the routing passes ask for. WriteRoutedBranch walks the
 * points of a branch and has AnchorOf tie each to a via, a pin or a bare place, and AnchorOf asks
 * NetVia for a via that the net already has. Drawing depends on the pen that Redraw set last, so
 * each method that draws sets it first.
 */
#include "router/board/kernel_link.h"

#include <vector>

#include "router/screens/panel.h"

namespace etchwork::router {
namespace {

constexpr std::size_t kMostNetVias = 10000;
constexpr int kSupplyTraceFlag = 64;
constexpr int kRepairMarkSize = 80;

}  // namespace

// A last point that is a via is written with the layer that it leads to.
void KernelLink::WriteRoutedBranch(const NetRecord& net, const BranchRecord& branch, Shown shown) {
  const std::optional<TraceId> trace = kernel_.CreateTrace();
  if (!trace) return;
  kernel_.SetTraceFlags(*trace, SetBitsIf(net.supply, kSupplyTraceFlag));
  kernel_.AttachTraceToNet(*trace, net.id);

  // A point's layer is that of the leg that leaves it, so the layer of the arriving leg has to be
  // remembered from the point before.
  Layer arriving = branch.points.front().layer;
  for (const BendPoint& point : branch.points) {
    const bool is_last_via = point.via && &point == &branch.points.back();
    kernel_.AddTracePoint(*trace, AnchorOf(net, point, arriving),
                          is_last_via ? Mirrored(point.layer) : point.layer, point.width);
    arriving = point.layer;
  }

  if (shown == Shown::kYes) {
    kernel_.Redraw(Pen::kDraw);
    kernel_.DrawTrace(*trace);
  }
}

void KernelLink::MarkNodeConnected(const NetRecord& net, int node) {
  // Nodes count from 0 in the router and from 1 in the kernel.
  kernel_.SetNodeMarks(net.id, node + 1, SetBits(kNodeConnected));
}

bool KernelLink::DeleteNetCopper(const NetRecord& net, Shown shown) {
  const std::vector<Trace> traces = kernel_.NetTraces(net.id).ToVector();
  std::vector<ViaId> vias;
  for (const Trace& trace : traces) {
    for (const StoredPoint& point : kernel_.StoredPoints(trace.id)) {
      if (point.anchor.IsVia()) vias.push_back(point.anchor.Via());
    }
  }
  // Tested before anything is erased, so that a refusal leaves the board as it was.
  if (vias.size() > kMostNetVias) {
    console_.Complain("Too many vias in one net ... (HIT)");
    return false;
  }

  kernel_.Redraw(Pen::kErase);
  // A trace is drawn with the erasing pen while it still exists, and only then deleted.
  for (const Trace& trace : traces) {
    if (shown == Shown::kYes) kernel_.DrawTrace(trace.id);
    kernel_.DeleteTrace(trace.id);
  }
  for (const ViaId via : vias) {
    if (shown == Shown::kYes) kernel_.DrawVia(via);
    kernel_.DeleteVia(via);
  }
  kernel_.Redraw(Pen::kDraw);
  return true;
}

int KernelLink::TrackWidth(const NetRecord& net) {
  return MenuTrackWidth(kernel_, net.supply ? kSupplyWidthMenu : kSignalWidthMenu);
}

// Not as a rubber band: those pile up until the next poll, and a pass does not poll.
void KernelLink::ShowConnection(const Segment& line, bool shown) {
  kernel_.Redraw(shown ? Pen::kDraw : Pen::kErase);
  kernel_.DrawLine(line.from, line.to);
}

void KernelLink::ShowRepair(const Segment& leg) {
  const Box mark = Box{leg.to, leg.to}.Grown(kRepairMarkSize / 2);
  kernel_.Redraw(Pen::kOverlay);
  kernel_.DrawBox(mark.least, mark.Size());
  kernel_.DrawLine(leg.to, leg.from);
}

// A track that only passes beneath a pad is not fastened to it.
Anchor KernelLink::AnchorOf(const NetRecord& net, const BendPoint& point, Layer arriving) {
  if (point.via) {
    std::optional<ViaId> via = NetVia(net.id, point.at);
    // If no via can be made, the point falls back to a pin or to its bare place.
    if (!via) via = kernel_.CreateVia(point.at);
    if (via) return Anchor::On(*via);
  }
  for (const Layer layer : {point.layer, arriving}) {
    if (const NodeRecord* node = net.NodeAt(point.at, layer)) return Anchor::On(node->pin);
  }
  return Anchor::At(point.at);
}

std::optional<ViaId> KernelLink::NetVia(NetId net, Point at) {
  const PickWindow spot = PickWindow::Around(at, 0);
  // More than one via may lie on the spot. A via belongs to the net of a trace anchored to it, so
  // one without a trace is passed over.
  for (auto via = kernel_.FindViaInBox(spot); via; via = kernel_.FindViaInBox(spot, via->id)) {
    const auto user = kernel_.FindTraceAt(Anchor::On(via->id));
    const auto trace = user ? kernel_.GetTrace(user->trace) : std::nullopt;
    if (trace && trace->net == net) return via->id;
  }
  return {};
}

}  // namespace etchwork::router
