// FLIMAR.BIN, the utility module of the grid router: a grid of 50-mil cells with marks, the path
// search on it, and the questions of the trace optimisation. Cells are (column, row).
#pragma once

#include <optional>
#include <string_view>

#include "kernel/binding.h"
#include "kernel/geometry.h"
#include "kernel/ids.h"

namespace etchwork {

inline constexpr std::string_view kRouteModule = "FLIMAR.BIN";

// The bits of a cell's code while routing.
inline constexpr int kCellFirstLayer = 4;
inline constexpr int kCellSecondLayer = 8;
inline constexpr int kCellBothLayers = 12;
inline constexpr int kCellTarget = 32;
inline constexpr int kCellHole = 64;
inline constexpr int kCellNoVia = 128;

// What CloseCell closes: the step from the cell to its right or upper neighbour on either layer,
// and the cell for a via.
inline constexpr int kClosedRightOnFirst = 1;
inline constexpr int kClosedUpOnFirst = 2;
inline constexpr int kClosedRightOnSecond = 4;
inline constexpr int kClosedUpOnSecond = 8;
inline constexpr int kClosedForVia = 16;
inline constexpr int kAllClosures = 31;

// The masks of KeepCellBits for each moment of a run.
inline constexpr int kBeforeFirstSearch = 236;
inline constexpr int kBeforeNextSearch = 252;
inline constexpr int kAfterNet = 204;
inline constexpr int kBeforeLayerMarks = 128;

struct MemoryRoute {
  bool found = false;
  bool on_second_layer = false;
  bool from_target = false;  // NextCorner then runs from the target back to the start.
};

class RoutingGridCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  bool TestGridSize(int width, int height);  // False when too large.
  bool NewGrid(int width, int height);
  void KeepCellBits(int mask);

  // Marking ORs `value << shift` into the code; unmarking clears those bits.
  void MarkCell(Point cell, int shift, int value);
  void UnmarkCell(Point cell, int shift, int value);
  int GetCell(Point cell);

  // A pin whose pad has copper only on the layers of `layers` (kCellFirstLayer, kCellSecondLayer).
  void MarkPad(Point cell, int layers);
  // Copper of `net` lies too near the steps or the via of `what` (the kClosed bits) for any other
  // net. An absent net closes them for every net.
  void CloseCell(Point cell, NetId net, int what);
  // The searches that follow are for this net, which its own copper does not close.
  void RouteForNet(NetId net);

  void MovePen(Point cell);
  bool MarkLine(Point to, int shift, int value);  // True where it met other copper.

  std::optional<Point> ChooseTarget(Point start, int layer_mask);

  struct Search {
    bool found = false;
    bool may_try_again = false;
  };
  Search FindPath(int preference, int mode);
  std::optional<Point> NextCorner();

  MemoryRoute FindMemoryPath(Point target, int first_mark, int second_mark);

  bool MustKeepLayer(Point cell);
  bool IsViaNeeded(Point cell);
};

}  // namespace etchwork
