// Traces, which are chains of points, and the board outline, which is a trace of its own kind.
#pragma once

#include <array>
#include <optional>

#include "kernel/binding.h"
#include "kernel/pages.h"
#include "kernel/walk.h"

namespace etchwork {

// Outlines and scratch traces have negative ids, and are reached by those alone.
constexpr TraceId OutlineOf(PageId page) { return TraceId(-page.number()); }

inline constexpr int kTraceIsOutline = 2;

// The kind is the low three bits of a point's flags; 8 to 64 are working marks.
enum class PointKind { kBend = 1, kVia = 2, kPin = 4 };

inline constexpr int kPointKindBits = 7;
inline constexpr int kPointSelected = 32;

// Of several kind bits the highest counts.
constexpr PointKind KindOfPoint(int flags) {
  if (flags & static_cast<int>(PointKind::kPin)) return PointKind::kPin;
  return flags & static_cast<int>(PointKind::kVia) ? PointKind::kVia : PointKind::kBend;
}

// On a trace: it has a selected point.
inline constexpr int kTraceSelected = 64;

// What MarkTouchingTraces and MarkLayerPair leave on traces.
inline constexpr int kTraceNewlyReached = 32;
inline constexpr int kTraceReached = 64;
inline constexpr int kTraceOnEitherLayer = 32;
inline constexpr int kTraceOnBothLayers = 64;

// What a point is fastened to. A point on a via or a pin follows it.
struct Anchor {
  PointKind kind = PointKind::kBend;
  int a = 0;  // x, the via, or the component.
  int b = 0;  // y, nothing, or the pin.

  static constexpr Anchor At(Point at) {
    return {PointKind::kBend, SaturatedWord(at.x), SaturatedWord(at.y)};
  }
  static constexpr Anchor On(ViaId via) { return {PointKind::kVia, via.number(), 0}; }
  static constexpr Anchor On(PinId pin) {
    return {PointKind::kPin, pin.component.number(), pin.number};
  }

  bool operator==(const Anchor&) const = default;
  constexpr bool IsBend() const { return kind == PointKind::kBend; }
  constexpr bool IsVia() const { return kind == PointKind::kVia; }
  constexpr bool IsPin() const { return kind == PointKind::kPin; }
  constexpr Point Position() const { return {a, b}; }
  constexpr ViaId Via() const { return ViaId(a); }
  constexpr PinId Pin() const { return {ComponentId(a), b}; }
};

struct Trace {
  TraceId id;
  NetId net;
  PageId page;
  int flags = 0;
  int point_count = 0;
};

// A point as it is stored. Segment k joins points k and k + 1; points count from 1.
struct StoredPoint {
  TraceId trace;
  int index = 0;
  Anchor anchor;
  int flags = 0;
  Layer layer{};  // Of the segment that starts here.
  int width = 0;
};

// A point with its position looked up.
struct TracePoint {
  TraceId trace;
  int index = 0;
  Point at;
  PointKind kind = PointKind::kBend;
  int flags = 0;
  Layer layer{};  // Of the segment that starts here.
  int width = 0;
};

struct TraceSegment {
  TracePoint from;  // It has the segment's layer and width.
  TracePoint to;
};

// A segment, named by its second point. A point added at that index splits it.
struct SegmentHit {
  TraceId trace;
  int second_point = 0;
  Point end;  // Where the second point is.
  int end_flags = 0;
  Layer layer{};
  int width = 0;

  constexpr int FirstPoint() const { return second_point - 1; }
};

struct BoardOutline {
  TraceId trace;
  Box box;
  int flags = 0;
};

struct TraceCount {
  int count = 0;
  int usage = 0;  // Tenths of a percent.
};

struct SegmentCounts {
  int total = 0;
  std::array<int, kLayerCount> by_layer{};
};

enum class WithOutline { kNo, kYes };

// Nothing cascades: a deleted trace leaves its vias and its net. A point whose via or pin is gone
// dangles: it is still stored, but has no position. Calls that range over traces see those of the
// current page, in ascending order of id.
class TraceCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  std::optional<TraceId> CreateTrace(TraceId id = {});  // Replaces one with a negative id.
  bool DeleteTrace(TraceId trace);
  bool AttachTraceToNet(TraceId trace, NetId net);
  void TidyNetTraces(NetId net);  // Removes repeated points, then traces of fewer than two.

  std::optional<Trace> GetTrace(TraceId trace);
  std::optional<Trace> NextTraceId(TraceId after);
  std::optional<Trace> NextTraceFiltered(TraceId after, FlagTest test);
  std::optional<Trace> FirstNetTrace(NetId net);
  std::optional<Trace> NextNetTrace(TraceId after, NetId net);
  Walk<Trace> Traces(FlagTest test = {});
  Walk<Trace> NetTraces(NetId net);
  std::optional<BoardOutline> GetBoardOutline();  // Of the current page.

  // Gives the new point's index.
  std::optional<int> AddTracePoint(TraceId trace, const Anchor& anchor, Layer layer, int width,
                                   int position = kAppend, int marks = 0);
  bool DeleteTracePoint(TraceId trace, int index);
  bool SetSegmentStyle(TraceId trace, int index, Layer layer, int width);
  bool SetPointKind(TraceId trace, int index, PointKind kind);
  bool SetPointValues(TraceId trace, int index, int a, int b);
  bool SetPointAnchor(TraceId trace, int index, const Anchor& anchor);  // Both of the above.
  void MoveMarkedPoints(int mark, const Anchor& anchor);
  void SwapPointTargets(const Anchor& first, const Anchor& second);  // Of the same kind.

  // Both read the point `index` itself. The second fails when it dangles.
  std::optional<StoredPoint> GetTracePoint(TraceId trace, int index);
  std::optional<TracePoint> NextTracePoint(TraceId trace, int index);
  Walk<StoredPoint> StoredPoints(TraceId trace);
  Walk<TracePoint> TracePoints(TraceId trace);      // Passes over dangling points.
  Walk<TraceSegment> TraceSegments(TraceId trace);  // And this over their segments.
  std::optional<TracePoint> FindTracePoint(TraceId trace, int start, FlagTest test);
  std::optional<StoredPoint> FindTraceAt(const Anchor& anchor);

  // Within two pixels of `at`; nearest wins. Points that are being dragged are passed over.
  std::optional<SegmentHit> PickSegment(Point at, LayerFilter layer,
                                        WithOutline outline = WithOutline::kNo);
  std::optional<TracePoint> PickBendPoint(Point at, LayerFilter layer,
                                          WithOutline outline = WithOutline::kNo);

  bool SetTraceFlags(TraceId trace, FlagChange change);
  void SetAllTraceFlags(FlagChange change);
  void ChangeMatchingTraceFlags(FlagTest test, FlagChange change);
  bool SetPointFlags(TraceId trace, int index, FlagChange change);
  bool SetTracePointFlags(TraceId trace, FlagChange change);
  void SetAllPointFlags(FlagChange change);

  // Adds `mark` to the points of those kinds that lie exactly there, and kTraceSelected to their
  // traces. Without a net it looks at all. Fails when there is no such point.
  bool MarkPointsAt(int mark, int kinds, Point at, std::optional<NetId> net, LayerFilter layer);

  // Makes the points on it the only selected ones, and their traces the only selected traces.
  void SelectPointsOn(ComponentId component, PageId page = kBoardPage);
  void SelectPointsOn(ViaId via, PageId page = kBoardPage);
  void SelectPointsOn(PinId pin, PageId page = kBoardPage);
  bool SelectionChangesLayer(NetId net);
  bool CanReleasePoint(TraceId trace, int index);

  // Marks `trace` as reached, and as newly reached each trace of the net that touches it and was
  // not reached before.
  void MarkTouchingTraces(TraceId trace, NetId net, int distance);

  // Marks on every trace whether it uses either layer, and whether it uses both.
  void MarkLayerPair(Layer first, Layer second);

  bool SegmentsTouch(Point a1, Point a2, Point b1, Point b2, int distance);

  TraceCount CountTraces(PageId page = kBoardPage);
  SegmentCounts CountSegmentsByLayer();
  void TallyTraceWidths(LayerFilter layer);  // Empties the tally first.
  int GetWidthTally(int width);

  // A segment is drawn when the flags of either end share a bit with `points`. Vias are not.
  bool DrawTrace(TraceId trace, int points = kPointKindBits);
  bool DrawTraceAt(TraceId trace, Point offset, int points = kPointKindBits);
  void DrawNetTraces(NetId net, int points = kPointKindBits, PageId page = kBoardPage);
  void DrawMatchingTraces(FlagTest test);
};

}  // namespace etchwork
