// Connection groups: which pins and branches of a net hang together.
#pragma once

#include <optional>
#include <vector>

#include "router/tables/net_record.h"
#include "router/tables/router_error.h"

namespace etchwork::router {

// Gives the nodes and branches of the greater group the number of the lesser.
void MergeGroups(NetRecord& net, int group, int other);
void ResetNodeGroups(NetRecord& net);

// Finds what the loaded branches connect already.
[[nodiscard]] Failure Connectivity(NetRecord& net);

// The two sides of a connection that is being made: the group it starts from, and all the others.
struct GroupFilter {
  static constexpr GroupFilter Only(int group) { return {group, true}; }
  static constexpr GroupFilter Except(int group) { return {group, false}; }

  constexpr bool Admits(int candidate) const { return (candidate == group) == wanted; }

  int group;
  bool wanted;
};

struct Contact {
  int group = 0;
  bool needs_via = false;  // The copper lies on the other layer.
};

// The pin or track exactly at that place; one on `layer` comes before one on the other layer.
std::optional<Contact> GroupAt(const NetRecord& net, GroupFilter groups, Point at, Layer layer);

// What hangs together by the centre lines alone, whatever the groups say. A pass that reworks
// branches takes this first, and keeps its work only if nothing has come apart.
class Islands {
 public:
  explicit Islands(const NetRecord& net);

  // The net must still have the same nodes and branches, in the same order.
  bool AreKeptIn(const NetRecord& net) const;

 private:
  void Join(int member, int other);

  std::vector<int> islands_;  // For each branch, then each node: the first member of its island.
};

}  // namespace etchwork::router
