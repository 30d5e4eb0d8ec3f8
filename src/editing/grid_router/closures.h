// The sizes that the grid's cells do not show: the copper that other nets must keep clear of.
#pragma once

#include "editing/grid_router/grid_router.h"

namespace etchwork::editing::grid_router {

// Closes the steps and via sites of the grid that come too near the board's copper, for tracks of
// `width`, for every net but the copper's own.
void CloseAroundCopper(GridRouter& router, const LayerPair& pair, int width);

}  // namespace etchwork::editing::grid_router
