// Routing whole nets: one net on a layer pair, and the pairs of a mode.
#pragma once

#include <optional>
#include <vector>
#include "editing/grid_router/grid_router.h"

namespace etchwork::editing::grid_router {

struct NetResult {
  bool tried = false;
  bool failed = false;
  bool broken = false;
};
NetResult RouteNet(GridRouter& router, NetId net, const LayerPair& pair);
std::vector<Layer> EnabledLayers(GridRouter& router, Mode mode);
std::optional<LayerPair> NextLayerPair(std::vector<Layer>& layers, Mode mode, bool vias);
bool ViasAllowed(const GridRouter& router, Mode mode);

}  // namespace etchwork::editing::grid_router
