// Builds boards for the routers: small ones pin by pin, and crowded ones from a seed.
#pragma once

#include <vector>

#include "kernel/kernel.h"

namespace etchwork {

inline constexpr PadSizes kThroughPad{.component_layer = 62, .solder_layer = 62, .hole = 35};
inline constexpr PadSizes kComponentSidePad{.component_layer = 50};
inline constexpr PadSizes kSolderSidePad{.solder_layer = 50};

// A point of a trace, with the layer and width of the segment that starts at it.
struct Corner {
  Point at;
  Layer layer = Layer::kComponent;
  bool via = false;
  int width = 13;
};

class BoardMaker {
 public:
  explicit BoardMaker(Kernel& kernel) : kernel_(kernel) {}

  void SetOutline(const Box& box);
  void SetOutline(const std::vector<Point>& corners);

  // A component of one square pad.
  PinId AddPin(Point at, const PadSizes& sizes = kThroughPad, bool mirrored = false);

  // Nets are named N1, N2 and so on, and are chosen for routing.
  NetId AddNet(const std::vector<Point>& places, const PadSizes& sizes = kThroughPad);
  NetId AddNetOf(const std::vector<PinId>& pins);

  // A corner on a pin is fastened to it.
  TraceId AddTrace(NetId net, const std::vector<Corner>& corners);

  Kernel& kernel() { return kernel_; }

 private:
  Kernel& kernel_;
};

struct CrowdedBoard {
  unsigned seed = 1;
  Point size{1200, 1000};
  int connections = 30;
  int reach = 1000;  // The pins of a net lie at most so far from its first, in x and in y.

  // Besides 62-mil through pads on the grid: 80-mil pads, pads on one side, pads off the grid,
  // mirrored components and supply nets.
  bool mixed = false;
};

// Its pins stand 100 mils apart or more; some are in no net. The same seed gives the same board.
void MakeCrowdedBoard(Kernel& kernel, const CrowdedBoard& plan);

}  // namespace etchwork
