#include "exchange/wirelist/trace_check.h"

#include <map>
#include <ranges>
#include <vector>

#include "exchange/wirelist/net_import.h"

namespace etchwork::exchange::wirelist {
namespace {

struct PinPoint {
  int index = 0;
  NetId net;  // That of its pin, or none.
};

std::vector<PinPoint> PinPointsOf(Kernel& kernel, TraceId trace) {
  std::vector<PinPoint> pins;
  for (const StoredPoint& point : kernel.StoredPoints(trace)) {
    if (!point.anchor.IsPin()) continue;
    const auto node = kernel.FindPadNet(point.anchor.Pin());
    pins.push_back({point.index, node ? node->net : NetId()});
  }
  return pins;
}

// The net itself, unless the first other net that its traces reach has more of their pin points.
NetId HeirOf(Kernel& kernel, NetId net, const std::vector<TraceId>& traces) {
  std::map<NetId, int> counts;
  NetId other;
  for (const TraceId trace : traces) {
    for (const PinPoint& pin : PinPointsOf(kernel, trace)) {
      ++counts[pin.net];
      if (!other && pin.net != net) other = pin.net;
    }
  }
  return other && counts[other] > counts[net] ? other : net;
}

// Tells whether the trace lost a point. One that never had a pin point is a sound piece between
// vias or junctions, and stays.
bool KeepPinsOf(Kernel& kernel, TraceId trace, NetId net) {
  const std::vector<PinPoint> pins = PinPointsOf(kernel, trace);
  std::size_t removed = 0;
  for (const PinPoint& pin : std::views::reverse(pins)) {
    if (pin.net == net) continue;
    kernel.DeleteTracePoint(trace, pin.index);
    ++removed;
  }

  const bool lost_all_pins = removed > 0 && removed == pins.size();
  if (lost_all_pins || !kernel.GetTracePoint(trace, 2)) kernel.DeleteTrace(trace);
  return removed > 0;
}

// What is left of its traces leads nowhere.
bool IsAbandoned(const Net& net) {
  return net.node_count == 0 && (net.flags & (kNetInDoubt | kNetSupply)) == kNetInDoubt;
}

bool CheckNet(Kernel& kernel, const Net& net, const std::vector<TraceId>& traces) {
  const NetId heir = HeirOf(kernel, net.id, traces);
  bool lost_points = false;
  for (const TraceId trace : traces) {
    lost_points |= KeepPinsOf(kernel, trace, heir);
    if (heir != net.id) {
      kernel.AttachTraceToNet(trace, heir);
    } else if (IsAbandoned(net)) {
      kernel.DeleteTrace(trace);
    }
  }
  return lost_points;
}

}  // namespace

bool CheckTraces(Kernel& kernel) {
  // Sorted out beforehand: two nets that exchange their names must not get their traces mixed.
  std::map<NetId, std::vector<TraceId>> traces_by_net;
  for (const Trace& trace : kernel.Traces()) traces_by_net[trace.net].push_back(trace.id);

  bool problem = false;
  for (const auto& [id, traces] : traces_by_net) {
    if (const auto net = kernel.GetNet(id)) problem |= CheckNet(kernel, *net, traces);
  }
  return problem;
}

}  // namespace etchwork::exchange::wirelist
