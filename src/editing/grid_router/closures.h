// The sizes that the grid's cells do not show: the copper that other nets must keep clear of.
#pragma once

#include <vector>

#include "editing/grid_router/copper.h"
#include "editing/grid_router/grid_router.h"

namespace etchwork::editing::grid_router {

// Closes the steps and via sites of the grid that come too near the board's copper, for tracks of
// `width`, for every net but the copper's own.
void CloseAroundCopper(GridRouter& router, const LayerPair& pair, int width);

// The same for a trace that the run has just laid, so that the nets after it keep their distance
// however wide the tracks and vias are: one cell between them is not always enough.
void CloseAroundTrace(GridRouter& router, TraceId trace, const LayerPair& pair);

// Tells whether a track would keep the clearance from the copper of other nets: the pads, vias,
// copper areas, loose conductors and texts as they were when it was made, and the tracks as they
// are when it is asked. The optimisation asks it before it moves a track to another layer.
class ClearanceProbe {
 public:
  explicit ClearanceProbe(GridRouter& router);

  bool KeepsClear(NetId net, const Segment& line, int width, Layer layer);

 private:
  struct Fixed {
    CopperShape shape;
    NetId net;
  };
  GridRouter& router_;
  std::vector<Fixed> fixed_;
};

}  // namespace etchwork::editing::grid_router
