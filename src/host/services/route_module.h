// The calls of FLIMAR.BIN, over its routing grid.
#pragma once

#include "host/drivers/loaded_modules.h"
#include "host/drivers/routing_grid.h"
#include "kernel/codes/routing_grid.h"

namespace etchwork::host {

class RouteModule : public UtilityModule {
 public:
  bool Serve(Call& call) override;

 private:
  void ServeClosure(RouteCode code, Call& call);
  void ChooseTarget(Call& call);
  void FindPath(Call& call);
  void NextCorner(Call& call);
  void FindMemoryPath(Call& call);

  RoutingGrid grid_;
};

}  // namespace etchwork::host
