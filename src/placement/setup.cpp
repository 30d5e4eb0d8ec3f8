/*
 * Makes the setup used when none is loaded, and derives the automatic grids from the grid pitches.
 */
#include "placement/setup.h"

namespace etchwork::placement {

PlacerSetup DefaultSetup() {
  PlacerSetup setup;
  setup.grid_pitch[0] = {600, 200};
  setup.grid_pitch[1] = {1200, 600};
  for (int grid = 0; grid < kGridCount; ++grid) {
    for (const Axis axis : kAxes) {
      const int pitch = setup.grid_pitch[grid][axis];
      // Grids beyond the first two have pitch 0 and get no lines here.
      if (pitch > 0) setup.grids[grid].lines[axis] = EvenLines(-kBoardLimit, pitch);
    }
  }
  DefaultAutoGrids(setup);
  return setup;
}

void DefaultAutoGrids(PlacerSetup& setup) {
  for (int grid = 0; grid < kGridCount; ++grid) {
    AutoGridRecord& record = setup.auto_grids[grid];
    // Resets everything, including the names to "UNDEFINED", before the pitch is copied. Grid 0 of
    // the default setup gets 600 and 200.
    record = {};
    for (const Axis axis : kAxes) record.axes[axis].pitch = setup.grid_pitch[grid][axis];
  }
}

}  // namespace etchwork::placement
