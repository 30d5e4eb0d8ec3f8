// Puts the board's copper into the routing field, and lifts that of one net out of it again.
#pragma once

#include <span>

#include "router/field/routing_field.h"
#include "router/tables/tables.h"

namespace etchwork::router {

// Each of these runs once, at the start.
void InitPads(RoutingField& field, const Tables& tables);
void InitCopperAreas(RoutingField& field, const Tables& tables);
void InitTraces(RoutingField& field, const Tables& tables);

// A line without a band through the points, on both layers.
void PaintFrameLine(RoutingField& field, std::span<const Point> points);

// While this lives the net holds no cells, so what is cleared of its copper is free unless other
// copper holds it too. At its end the net is painted as it then is. A net's branches may only
// change during that time.
class LiftedNet {
 public:
  LiftedNet(RoutingField& field, const NetRecord& net);
  LiftedNet(const LiftedNet&) = delete;
  LiftedNet& operator=(const LiftedNet&) = delete;
  ~LiftedNet();

  void ClearPad(const Pad& pad);
  void ClearBranch(const BranchRecord& branch);
  void ClearNetPads();
  void ClearNetTraces();
  void ClearCopperAreas();

 private:
  RoutingField& field_;
  const NetRecord& net_;
};

}  // namespace etchwork::router
