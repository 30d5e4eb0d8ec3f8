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

// The marks of a cell while routing; its code is the OR of those that it has. The optimisation
// gives the bits meanings of its own.
struct CellMark {
  static constexpr int kFirstLayer = 4;  // Copper on the first layer of the pair.
  static constexpr int kSecondLayer = 8;
  static constexpr int kBothLayers = kFirstLayer | kSecondLayer;
  static constexpr int kUnreachable = 16;  // A target that the last search could not reach.
  static constexpr int kTarget = 32;       // Copper of the net being routed.
  static constexpr int kHole = 64;         // A pin or via.
  static constexpr int kNoVia = 128;       // No via here or beside: supply, or outside the pair.
  static constexpr int kVisible = 255;     // The module keeps more marks, hidden from the codes.
};

// A mark as the module is given it: the cell's code ORs in `value << shift`.
struct Marking {
  int shift = 0;
  int value = 0;

  constexpr int Bits() const { return value << shift; }
};

// The shift for the layer codes 1 (first layer), 2 (second), 3 (both), and the pair's marks.
inline constexpr int kLayerShift = 2;
inline constexpr Marking kMarkPin{6, 1};
inline constexpr Marking kMarkVia{kLayerShift, 19};  // A hole with copper on both layers.
inline constexpr Marking kMarkBothLayers{kLayerShift, 3};
inline constexpr Marking kMarkTarget{4, 2};
inline constexpr Marking kMarkNoVia{6, 2};
inline constexpr Marking kMarkOutsidePair{kLayerShift, 32};  // No via, and buried.
static_assert(kMarkPin.Bits() == CellMark::kHole && kMarkTarget.Bits() == CellMark::kTarget &&
              kMarkNoVia.Bits() == CellMark::kNoVia &&
              kMarkVia.Bits() == (CellMark::kHole | CellMark::kBothLayers));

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
  void MarkCell(Point cell, Marking mark) { MarkCell(cell, mark.shift, mark.value); }
  void UnmarkCell(Point cell, int shift, int value);
  void UnmarkCell(Point cell, Marking mark) { UnmarkCell(cell, mark.shift, mark.value); }
  int GetCell(Point cell);

  // A pin whose pad has copper only on the layers of `layers` (CellMark::kFirstLayer,
  // kSecondLayer).
  void MarkPad(Point cell, int layers);
  // Copper of `net` lies too near the steps or the via of `what` (the kClosed bits) for any other
  // net. An absent net closes them for every net.
  void CloseCell(Point cell, NetId net, int what);
  // The searches that follow are for this net, which its own copper does not close.
  void RouteForNet(NetId net);

  void MovePen(Point cell);
  bool MarkLine(Point to, int shift, int value);  // True where it met other copper.
  bool MarkLine(Point to, Marking mark) { return MarkLine(to, mark.shift, mark.value); }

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
