/*
 * Works out where traces lie, which of them touch, and which segment or bend a pick hits. Points
 * are stored as anchors, so positions come from the database, and a point without one adds no
 * segment or extent. SegmentsOf serves both the contact test, by way of CopperOf, and PickSegment.
 * The two pick functions rank their hits with a BestHit. Contact is measured between the lines of
 * segments, without their widths, whereas PickSegment takes the width into account.
 */
#include "host/board/trace_geometry.h"

#include <algorithm>
#include <utility>

namespace etchwork::host {
namespace {

// All of a trace that can make contact with another.
struct Copper {
  std::vector<PlacedSegment> segments;
  std::vector<Anchor> terminals;  // Its vias and pins.
  std::vector<Point> vias;
};

// A via or pin without a position still counts as a terminal, so traces that share it touch all
// the same.
Copper CopperOf(const Database& database, const StoredTrace& trace) {
  Copper copper{.segments = SegmentsOf(database, trace)};
  for (const Vertex& point : trace.points) {
    const Anchor anchor = point.anchor();
    if (anchor.IsBend()) continue;

    const std::optional<Point> at = database.PositionOf(anchor);
    // The anchor is rebuilt from the via alone, so that two points on the same via compare equal.
    copper.terminals.push_back(anchor.IsVia() ? Anchor::On(anchor.Via()) : anchor);
    if (anchor.IsVia() && at) copper.vias.push_back(*at);
  }
  return copper;
}

bool Reaches(const Copper& copper, const Segment& line, LayerFilter layer, int distance) {
  return std::ranges::any_of(copper.segments, [&](const PlacedSegment& segment) {
    return layer.Admits(segment.layer) && ComeWithin(segment.line, line, distance);
  });
}

bool ReachesViaOf(const Copper& copper, const Copper& other, int distance) {
  return std::ranges::any_of(other.vias, [&](Point via) {
    // A via is tested as a segment of no length, and on whichever layer the copper has.
    return Reaches(copper, {via, via}, LayerFilter::Any(), distance);
  });
}

// Traces touch if they share a via or pin, if a via of one comes near a segment of the other, or
// if two segments come near each other on the same layer. The via test looks one way only and is
// therefore made twice. At distance 10, parallel segments exactly 10 apart touch on one layer, but
// not across two.
bool Touch(const Copper& a, const Copper& b, int distance) {
  const bool share_terminal =
      std::ranges::find_first_of(a.terminals, b.terminals) != a.terminals.end();
  return share_terminal || ReachesViaOf(a, b, distance) || ReachesViaOf(b, a, distance) ||
         std::ranges::any_of(b.segments, [&](const PlacedSegment& segment) {
           return Reaches(a, segment.line, segment.layer, distance);
         });
}

// Keeps the best of the hits that it is offered.
class BestHit {
 public:
  void Offer(PointAddress point, bool shown, double distance) {
    // Pairs compare by their first member first, and false is less than true. A shown hit 5 away
    // therefore beats a hidden one at 0, and distance decides only between hits that are alike in
    // this. On a full tie the earlier offer stays.
    const std::pair rank(!shown, distance);
    if (point_ && rank >= rank_) return;
    point_ = point;
    rank_ = rank;
  }

  std::optional<PointAddress> point() const { return point_; }

 private:
  std::optional<PointAddress> point_;
  // Has a meaning only once point_ is set.
  std::pair<bool, double> rank_;
};

TraceStore::Traces Candidates(const Database& database, const TracePick& pick) {
  const PageId page = database.pages.current();
  TraceStore::Traces traces = database.traces.OnPage(page);
  const StoredTrace* outline = database.traces.Find(OutlineOf(page));
  // At the front, the outline is offered first and so wins a tie.
  if (outline && pick.with_outline) traces.insert(traces.begin(), outline);
  return traces;
}

// The outline shows whatever the layers do.
bool Shows(const TracePick& pick, const StoredTrace& trace, Layer layer) {
  // A hidden layer does not rule a hit out; it only ranks it behind the shown ones.
  return trace.IsOutline() || pick.shown_layers[LayerNumber(layer)];
}

}  // namespace

// Both ends of a segment need a position. If the second of four points has none, only the segment
// from 3 to 4 is left, and it keeps index 3, the number of its starting point.
std::vector<PlacedSegment> SegmentsOf(const Database& database, const StoredTrace& trace) {
  std::vector<PlacedSegment> segments;
  segments.reserve(trace.points.size());
  std::optional<Point> from;
  for (int index = 1; index <= trace.PointCount(); ++index) {
    const Vertex& end = trace.At(index);
    const std::optional<Point> to = database.PositionOf(end.anchor());
    if (from && to) {
      const Vertex& start = trace.At(index - 1);
      // The flags of both ends are merged, so that PickSegment passes over a segment if either end
      // is held.
      segments.push_back(
          {index - 1, {*from, *to}, start.layer, start.width, start.flags | end.flags});
    }
    // This must happen for an empty position too, or the points on either side of the gap would be
    // joined by a segment that does not exist.
    from = to;
  }
  return segments;
}

std::optional<Box> ExtentOf(const Database& database, const StoredTrace& trace) {
  std::optional<Box> extent;
  for (const Vertex& point : trace.points) {
    if (const auto at = database.PositionOf(point.anchor())) {
      // The first position gives a box of no size, which the others extend. Without a position
      // there is no extent.
      extent = extent ? extent->Joined(*at) : Box{*at, *at};
    }
  }
  return extent;
}

bool ComeWithin(const Segment& a, const Segment& b, int distance) {
  // The boxes rule out segments that are far apart before the exact distance is worked out.
  return a.AsBox().Grown(distance).Meets(b.AsBox()) && Distance(a, b) <= distance;
}

std::vector<TraceId> TouchingTraces(const Database& database, const StoredTrace& trace,
                                    const TraceStore::Traces& candidates, int distance) {
  const Copper copper = CopperOf(database, trace);
  std::vector<TraceId> touching;
  for (const StoredTrace* other : candidates) {
    // Identity is tested by address, so `trace` must be the stored object itself, not a copy, to
    // be left out.
    if (other != &trace && Touch(copper, CopperOf(database, *other), distance)) {
      touching.push_back(other->id);
    }
  }
  return touching;
}

std::optional<PointAddress> PickSegment(const Database& database, const TracePick& pick) {
  BestHit best;
  for (const StoredTrace* trace : Candidates(database, pick)) {
    for (const PlacedSegment& segment : SegmentsOf(database, *trace)) {
      if (!pick.layer.Admits(segment.layer) || (segment.end_flags & pick.held_mark)) continue;

      const double distance = Distance(pick.at, segment.line);
      // The tolerance counts from the edge of the copper: with width 10 and tolerance 3, a pick
      // hits up to 8 from the centre line. Dividing by 2.0 keeps the half of an odd width.
      if (distance > pick.tolerance + segment.width / 2.0) continue;
      best.Offer({trace, segment.index}, Shows(pick, *trace, segment.layer), distance);
    }
  }
  return best.point();
}

std::optional<PointAddress> PickBendPoint(const Database& database, const TracePick& pick) {
  const Box window = PickWindow::Around(pick.at, pick.tolerance).AsBox();
  BestHit best;
  for (const StoredTrace* trace : Candidates(database, pick)) {
    for (int index = 1; index <= trace->PointCount(); ++index) {
      const Anchor anchor = trace->At(index).anchor();
      const bool held = trace->At(index).flags & pick.held_mark;
      // The kind is tested before Position is called, so that only bends are asked for a position
      // of their own.
      if (held || !anchor.IsBend() || !window.Contains(anchor.Position())) continue;

      // A bend can lie on more than one layer. Each admitted layer is offered, so the bend ranks
      // as shown if at least one of them is.
      for (const Layer layer : kAllLayers) {
        if (!pick.layer.Admits(layer) || !trace->PointLiesOn(index, layer)) continue;
        best.Offer({trace, index}, Shows(pick, *trace, layer),
                   Distance(pick.at, anchor.Position()));
      }
    }
  }
  return best.point();
}

}  // namespace etchwork::host
