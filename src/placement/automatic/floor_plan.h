// The board as it fills up: knows what room is taken, and finds a place for one more component.
#pragma once

#include <optional>
#include <vector>

#include "kernel/kernel.h"
#include "placement/automatic/free_nodes.h"
#include "placement/automatic/method.h"
#include "placement/automatic/wiring.h"
#include "placement/placer_files.h"

namespace etchwork::placement {

// Searching leaves the component where it is. None of the searches takes an illegal mode.
class FloorPlan {
 public:
  FloorPlan(Kernel& kernel, const HandOver& job, const Method& method);

  // As near to the origin as can be.
  std::optional<Placement> FindFirstPlace(ComponentId component);

  // On the first free node of a square around the origin, which only ever grows.
  std::optional<Placement> FindUnconnectedPlace(ComponentId component);

  // The cheapest of the nodes and rotations that the search near its nets comes upon.
  std::optional<Placement> FindConnectedPlace(ComponentId component, const Wiring& wiring);

  // Where it stands now, with the clearance around it.
  void Occupy(ComponentId component);

 private:
  struct Offer {
    Placement placement;
    int cost = 0;
  };

  Placement Orientation(ComponentId component, int rotation) const;
  Box SnappedBox(ComponentId component, int rotation);
  FreeNodes NodesFor(ComponentId component, int rotation);
  std::optional<Placement> FindInSquare(ComponentId component, int& radius, int growth);
  std::vector<Point> SearchNearNets(const FreeNodes& nodes, const Wiring& wiring) const;
  std::optional<Offer> BestCandidate(ComponentId component, const Wiring& wiring,
                                     const std::vector<int>& rotations);

  Kernel& kernel_;
  const HandOver& job_;
  const Method& method_;
  Box board_;
  int extent_;              // The board's longer side; every radius stays below it.
  std::vector<Box> taken_;  // The zones, then the placed components.
  int unconnected_radius_ = 0;
};

}  // namespace etchwork::placement
