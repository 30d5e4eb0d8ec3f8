/*
 * Routes nets by joining the groups of their nodes until each node shares a group with its parent
 * in the tree, or no way is found. For each missing link, LeeSearch spreads a wave from the node's
 * group, traces a way back and shapes it, and StoreConnection enters the result in the tables. The
 * net stays lifted out of the field meanwhile. Un-routing empties the branches and resets the
 * groups, which is what makes a net routable again.
 */
#include "router/passes/route_nets.h"

#include <algorithm>

#include "router/field/copper.h"
#include "router/passes/connection.h"
#include "router/passes/pre_routers.h"
#include "router/search/lee_wave.h"
#include "router/search/shaping.h"
#include "router/search/trace_search.h"
#include "router/tables/groups.h"

namespace etchwork::router {
namespace {

enum class Keys { kIgnored, kStop };

// Looks for a way from the group to any other copper of its net, which must be lifted.
std::optional<Connection> LeeSearch(Job& job, const NetRecord& net, int group, int width) {
  job.board.ShowMessage("Lee searching ...");
  LeeWave wave(job.field, net, group, width);
  const std::vector<Place> targets = wave.ExpandWave();
  if (targets.empty()) return {};

  job.board.ShowMessage("Trace searching ...");
  const std::optional<FoundTrace> found = TraceSearch(job.field, targets, job.parameters);
  // The limit applies to the path before it is compressed: 200 points pass, 201 are given up even
  // if few corners would remain.
  if (!found || found->size() > kFoundTraceCapacity) return {};

  const TrackRoom room{job.field, width};
  const bool squeeze = job.parameters.squeeze != RouteParameters::kOff;
  return SnapToCopper(net, group, SmoothOutTrace(CompressPath(*found, room), room, squeeze), width);
}

// Joins each node to its parent in the tree. A search ends at whatever copper of the net is
// nearest, so a node may need several. Says whether the pass may go on.
bool RouteConnections(Job& job, NetRecord& net, Keys keys) {
  // A tree over four nodes is complete with three connections, so such a net is not even lifted.
  if (net.RoutedConnections() == net.NodeCount() - 1) return true;

  const int width = job.board.TrackWidth(net);
  LiftedNet lifted(job.field, net);
  lifted.ClearCopperAreas();
  lifted.ClearNetPads();
  lifted.ClearNetTraces();

  for (const NodeRecord& node : net.nodes) {
    const NodeRecord& parent = net.nodes[node.parent];
    // The groups are read anew in each round, so a stored connection has to merge two of them in
    // `net.nodes` or the loop would not end.
    while (node.group != parent.group) {
      if (keys == Keys::kStop && job.board.TakeKey()) return false;

      job.board.ShowConnection({parent.At(), node.At()}, true);
      const std::optional<Connection> connection = LeeSearch(job, net, node.group, width);
      job.board.ShowConnection({parent.At(), node.At()}, false);
      // Gives up this node only. The others still get their turn, and the function can return true
      // with connections missing.
      if (!connection) break;

      if (const Failure failure = StoreConnection(job, net, *connection)) {
        job.board.ShowError(*failure);
        return false;
      }
      // The new branch must be as absent from the field as the older traces before the next
      // search.
      lifted.ClearBranch(connection->branch);
    }
  }
  return true;
}

}  // namespace

void RouteNets(Job& job) {
  if (job.parameters.memory == RouteParameters::kOn) {
    HeuristicSimple(job);
    MemoryRouter(job);
  }

  // Also drops the keys pressed while the pre-routers ran.
  job.board.FlushKeys();
  for (NetRecord& net : job.tables.SelectedNets()) {
    // A connection that could not be stored ends the pass for the remaining nets, just as a key
    // does.
    if (!RouteConnections(job, net, Keys::kStop)) break;
  }
  job.board.ClearMessage();
}

void ReRouteNets(Job& job) {
  if (UnrouteNets(job)) RouteNets(job);
}

bool UnrouteNets(Job& job) {
  // Stops at the first net that fails; those before it stay un-routed, and ReRouteNets then routes
  // nothing.
  return std::ranges::all_of(job.tables.SelectedNets(),
                             [&job](NetRecord& net) { return UnrouteNet(job, net); });
}

bool RouteNet(Job& job, NetRecord& net) { return RouteConnections(job, net, Keys::kIgnored); }

bool UnrouteNet(Job& job, NetRecord& net) {
  // Comes first, so that a failure leaves the field, the branches and the groups as they were.
  if (!job.board.DeleteNetCopper(net, Shown::kYes)) return false;

  LiftedNet lifted(job.field, net);
  lifted.ClearNetTraces();
  net.branches.clear();
  // With the old groups the nodes would still pass for joined, and RouteConnections would skip
  // them.
  ResetNodeGroups(net);
  return true;
}

}  // namespace etchwork::router
