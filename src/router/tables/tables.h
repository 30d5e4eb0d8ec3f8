// The router's copy of the board, and the limits within which it may grow.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "router/tables/memory_parameters.h"
#include "router/tables/net_record.h"
#include "router/tables/reservation.h"
#include "router/tables/router_error.h"

namespace etchwork::router {

// Copper that belongs to no net of the tables. It is in everyone's way and never moves.
struct LooseCopper {
  std::vector<Pad> pads;
  std::vector<Pad> copper_areas;  // And texts.
  std::vector<BranchRecord> branches;
  std::vector<Point> vias;
};

struct Tables {
  MemoryParameters sizes;
  std::deque<PadShape> shapes;  // Pads point into it.
  std::map<NetId, NetRecord> nets;
  LooseCopper loose;
  int pin_count = 0;

  NetRecord* FindNet(NetId id);
  std::vector<std::reference_wrapper<NetRecord>> SelectedNets();

  int SpareBranches() const;
  int SparePoints() const;

  // Changes nothing when there is no room for the whole branch.
  [[nodiscard]] Failure AddBranch(NetRecord& net, BranchRecord branch) const;
};

// Reserves every table but that of the pad items, whose size is only known after loading.
[[nodiscard]] bool AllocateTables(Reservation& room, const MemoryParameters& sizes);
[[nodiscard]] bool AllocatePadItems(Reservation& room, const Tables& tables);

}  // namespace etchwork::router
