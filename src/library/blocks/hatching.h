// The geometry of a fill: parallel lines, cut to what lies inside a boundary of lines, rectangles,
// arcs and circles. Inside is what an odd number of boundaries surround, so islands stay free.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "kernel/plane.h"
#include "kernel/symbol_element.h"

namespace etchwork::library::gosten {

// Around the centre lines.
Box ExtentOf(std::span<const SymbolElement> boundary);

class Hatching {
 public:
  // `density` is the distance between the lines, above 0.
  Hatching(std::span<const SymbolElement> boundary, int density, double degrees);

  int line_count() const { return line_count_; }

  // The parts of that line which lie inside. Lines count from 1, from the left or the bottom.
  std::vector<Segment> Strokes(int line) const;

 private:
  // A place measured along the hatch lines and across them.
  struct Place {
    double along = 0;
    double across = 0;
  };

  // Edges that meet share one, so they agree on which side of a line it lies.
  struct Corner : Place {
    double tolerance = 0;  // A line that passes this near goes through it.
    int edge_count = 0;
  };

  // A piece of the boundary that no line crosses twice.
  struct Edge {
    std::size_t from = 0;
    std::size_t to = 0;
    Place centre;
    double bulge = 0;  // The radius of an arc, negative where it lies before its centre; else 0.
  };

  // The boundary meets a line, and goes on from there to one side of it or to both.
  struct Crossing {
    double along = 0;
    int sides = 0;
  };

  Place PlaceOf(Point point) const;
  Point PointAt(Place place) const;

  std::size_t CornerAt(Point point, double widest_gap);
  void AddEdge(const Edge& edge);
  void AddSegment(const Segment& segment);
  void AddArc(const Arc& arc);
  std::optional<Crossing> CrossingOf(const Edge& edge, double across) const;

  // Of the hatch lines' direction, which points up or to the right.
  double cosine_ = 1;
  double sine_ = 0;

  std::vector<Corner> corners_;
  std::vector<Edge> edges_;
  double origin_ = 0;  // Where line 0 would lie, across.
  int step_ = 0;
  int line_count_ = 0;
};

}  // namespace etchwork::library::gosten
