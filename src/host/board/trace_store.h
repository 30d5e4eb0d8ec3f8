// The traces of all pages, with the outlines and scratch traces, which have negative ids.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "host/board/cross_index.h"
#include "host/board/id_table.h"
#include "kernel/traces.h"

namespace etchwork::host {

// A point of a trace.
struct Vertex {
  int flags = 0;  // The kind and the working marks.
  Layer layer{};  // Of the segment that starts here.
  int width = 0;
  int a = 0;
  int b = 0;

  bool operator==(const Vertex&) const = default;
  Anchor anchor() const { return {KindOfPoint(flags), a, b}; }
  void Fasten(const Anchor& anchor);  // The marks stay.
};

struct StoredTrace {
  TraceId id;
  PageId page;
  NetId net;
  int flags = 0;
  std::vector<Vertex> points;

  bool operator==(const StoredTrace&) const = default;
  bool IsOutline() const { return id == OutlineOf(page); }
  int PointCount() const { return static_cast<int>(points.size()); }
  bool HasPoint(int index) const { return index >= 1 && index <= PointCount(); }
  const Vertex& At(int index) const { return points[index - 1]; }  // Points count from 1.

  // The points at which a segment starts: all but the last.
  std::span<const Vertex> SegmentStarts() const {
    return {points.data(), points.empty() ? 0 : points.size() - 1};
  }

  // Whether a segment that starts or ends at the point is on such a layer.
  bool PointLiesOn(int index, LayerFilter layer) const;
};

struct PointAddress {
  const StoredTrace* trace = nullptr;
  int index = 0;
};

// What is given a page sees the board traces of that page, in ascending order of id. A search
// gives null when it finds nothing.
class TraceStore {
 public:
  using PointChange = std::function<void(Vertex&)>;
  using Traces = std::vector<const StoredTrace*>;

  bool operator==(const TraceStore& other) const { return traces_ == other.traces_; }

  // Id 0 asks for the lowest free one. A trace with a negative id is replaced.
  const StoredTrace* Create(TraceId id, PageId page);
  bool Insert(StoredTrace trace);  // As it is; fails when its id is taken.
  bool Delete(TraceId id);
  bool Attach(TraceId id, NetId net);
  void RenumberNet(NetId net, NetId new_id);
  bool ChangeFlags(TraceId id, FlagChange change);

  // A position that names no point appends. Gives the new point's index.
  std::optional<int> InsertPoint(TraceId id, int position, const Vertex& point);
  bool DeletePoint(TraceId id, int index);
  bool ChangePoint(TraceId id, int index, const PointChange& change);
  bool ChangePoints(TraceId id, const PointChange& change);

  const IdTable<TraceId, StoredTrace>& all() const { return traces_; }
  const StoredTrace* Find(TraceId id) const { return traces_.Find(id); }
  const StoredTrace* Next(PageId page, TraceId after, FlagTest test = {}) const;
  const StoredTrace* NextOfNet(PageId page, TraceId after, NetId net) const;
  Traces OnPage(PageId page, FlagTest test = {}) const;
  Traces OfNet(PageId page, NetId net) const;
  std::optional<PointAddress> FindPointOn(PageId page, const Anchor& anchor) const;
  bool NamesNet(NetId net) const;  // On any page.
  int Count(PageId page) const;

 private:
  void Remember(TraceId id, const Anchor& anchor);
  void Forget(TraceId id, const Anchor& anchor);
  void Change(TraceId id, Vertex& point, const PointChange& change);

  IdTable<TraceId, StoredTrace> traces_;
  CrossIndex<TraceId> by_net_;
  CrossIndex<TraceId> by_anchor_;  // Vias and pins only.
  std::map<PageId, int> counts_;
};

}  // namespace etchwork::host
