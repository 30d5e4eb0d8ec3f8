// The grid before a search: its extent, and the pins, vias, outline and traces of the board in it.
#pragma once

#include <optional>
#include "editing/grid_router/grid_router.h"

namespace etchwork::editing::grid_router {

std::optional<Box> GridExtent(GridRouter& router);
bool CheckGridSize(GridRouter& router);  // Says why not.
void ShowSizeMessage(GridRouter& router);
void PrepareGrid(GridRouter& router, const LayerPair& pair);
void MarkTrace(GridRouter& router, TraceId trace, const LayerPair& pair);

}  // namespace etchwork::editing::grid_router
