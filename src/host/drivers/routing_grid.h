// FLIMAR.BIN, the maze router: a grid of 50-mil cells, each holding a byte of marks, a path search
// over two layers, and what the trace optimisation asks of the grid.
//
// Marking a cell ORs `value << operation` into its code; the bits are the CellMark of
// kernel/routing_grid.h. A hole is closed on the layers where its pad has copper.
//
// The cells alone keep only the centre lines of nets a cell apart. So the grid also knows sizes,
// as closures that the router interface works out from the board's copper: steps between cells,
// and cells for a via, that lie too near some net's copper are closed for every other net. And a
// pin whose pad has copper on one layer only is reached, and is in the way, on that layer alone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kernel/geometry.h"

namespace etchwork::host {

class RoutingGrid {
 public:
  static constexpr int kLargestSide = 700;
  static constexpr int kOutsideCode = 76;  // What a cell beyond the frame reads as.

  static bool FitsSize(int width, int height);

  // False, changing nothing, when the size does not fit.
  bool Reset(int width, int height);

  // Every code := code AND mask. Codes 0 and 1 also forget the recorded trace segments.
  void KeepBits(int mask);

  void Mark(Point cell, int operation, int value);
  // A pin whose pad has copper on the layers of `layers` (4, 8) only; a pin marked as a hole has it
  // on both.
  void MarkPad(Point cell, int layers);
  // Copper of `net` lies too near the steps from the cell to the right or up, or the cell itself
  // for a via, of any other net (the bits of `what`, as kernel/routing_grid.h names them); net 0
  // closes them for all.
  void CloseCell(Point cell, int net, int what);
  // The net of the searches that follow, for which its own closures do not count.
  void RouteForNet(int net);
  void Unmark(Point cell, int operation, int value);
  int Code(Point cell) const;

  void MovePen(Point cell);

  // From the pen, which moves to `to`. True, with operation 2, where a cell between the ends that
  // has no hole already had a layer bit that the line sets.
  bool MarkLine(Point to, int operation, int value);

  // Chooses the nearest possible end from `start` for the layers of `mask` (4, 8 or 12).
  std::optional<Point> ChooseTarget(Point start, int mask);

  // Searches from the start of the last ChooseTarget to its end. When there is no way, the ends
  // that the search could not have entered are marked unreachable, and `another_target` tells
  // whether any end is left.
  bool FindPath(int preference, int mode);
  bool another_target() const { return another_target_; }

  // The corners of the last path found, from its end back to its start.
  std::optional<Point> NextCorner();

  // The memory router: a path between two cells in one row or column that stays within one cell
  // of their line. The marks are the layer masks of rows and of columns.
  struct MemoryPath {
    bool found = false;
    bool on_column = false;
  };
  MemoryPath FindMemoryPath(Point target, int row_mask, int column_mask);

  // Optimisation: whether the stretch of the next recorded segment that ends at `cell` must keep
  // its layer.
  bool MustKeepLayer(Point cell);

  // Optimisation: whether a via at this cell joins anything.
  bool IsViaNeeded(Point cell) const;

 private:
  struct Segment {
    Point from;
    Point to;
    int value = 0;
  };
  struct RecordedTrace {
    std::vector<Segment> segments;
    std::vector<int> stretch_of;  // For each segment.
    std::vector<bool> bound;      // For each stretch.
  };

  bool Inside(Point cell) const;
  bool IsInner(Point cell) const;
  int Index(Point cell) const { return cell.y * (width_ + 2) + cell.x; }
  Point CellOf(int index) const { return {index % (width_ + 2), index / (width_ + 2)}; }
  std::uint16_t& At(Point cell) { return cells_[Index(cell)]; }
  std::uint16_t At(Point cell) const { return cells_[Index(cell)]; }

  static int StepLayer(int direction, int mask);
  void ApplyClosures();
  bool HasPadOn(Point cell, int layer) const;
  bool IsStepClosed(Point from, int direction, int layer) const;
  bool IsViaClosed(Point cell) const;
  bool IsViaSite(Point cell) const;
  bool IsPossibleEnd(Point cell, int mask) const;
  bool CanEnter(Point cell, int direction, int mask, int mode) const;
  bool CanTurnAt(Point cell, int mask) const;
  bool IsNextToForeignHole(Point cell) const;

  // From start_ to end_; a band, where given, holds the path.
  bool Search(int preference, int mode, std::optional<Box> band, int mask);
  void MarkUnreachableEnds(int mask);
  void CollectCorners(int found);

  void RecordSegment(Point from, Point to, int value);
  void FindBoundStretches();

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint16_t> cells_;  // Bits 8 and up are hidden from the programs.
  Point pen_;

  // Of the search.
  Point start_;
  Point end_;
  int mask_ = 0;
  bool another_target_ = false;
  std::vector<Point> corners_;  // From the start to the end.
  static constexpr int kUnvisited = 1 << 30;
  std::vector<int> distance_;  // For each cell and the direction in which it was entered.
  std::vector<int> parent_;
  enum : std::uint8_t { kNotAsked, kNo, kYes };
  std::vector<std::uint8_t> turnable_;  // For each cell: whether a path may turn there.

  struct Closure {
    int index;  // Of the cell.
    int net;
    int what;
  };
  std::vector<Closure> closures_;
  std::vector<std::uint8_t> closed_;  // For each cell, the closures that count for the net.
  int routed_net_ = -1;
  bool closures_known_ = true;

  // Of the optimisation.
  std::vector<RecordedTrace> record_;
  bool trace_begun_ = false;
  bool stretches_known_ = false;
  std::size_t asked_trace_ = 0;
  std::size_t asked_segment_ = 0;
};

}  // namespace etchwork::host
