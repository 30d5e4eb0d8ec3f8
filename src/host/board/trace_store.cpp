/*
 * Holds the traces in one id table and keeps three things in step with it: an index by net, an
 * index by the via or pin a point is fastened to, and a count of board traces per page. Changes to
 * a net or an anchor take the old index entry out and put the new one in. Searches look up the
 * indexed ids without a null check, so a stale entry would crash them. Negative ids are indexed
 * but not counted, and the page searches of an index skip them.
 */
#include "host/board/trace_store.h"

#include <algorithm>
#include <utility>

#include "host/board/numbered_list.h"
#include "host/board/page_store.h"

namespace etchwork::host {
namespace {

// Outline ids are page numbers negated, so this is the lowest of them; a negative id below it is
// no outline.
constexpr TraceId kLastOutline = OutlineOf(PageId(PageStore::kLastPage));

bool IsBoardTrace(TraceId id) { return id.number() > 0; }
bool IsOutline(TraceId id) { return id.number() < 0 && id >= kLastOutline; }

auto KeyOf(const Anchor& anchor) {
  return CrossIndex<TraceId>::KeyOf(anchor.a, anchor.b, static_cast<int>(anchor.kind));
}

std::optional<PointAddress> FindPointIn(const StoredTrace& trace, const Anchor& anchor) {
  for (int index = 1; index <= trace.PointCount(); ++index) {
    if (trace.At(index).anchor() == anchor) return PointAddress{&trace, index};
  }
  return std::nullopt;
}

}  // namespace

// Touches no index, so a point already in the store has to be fastened inside ChangePoint or
// ChangePoints.
void Vertex::Fasten(const Anchor& anchor) {
  flags = (flags & ~kPointKindBits) | static_cast<int>(anchor.kind);
  a = anchor.a;
  b = anchor.b;
}

// A segment's layer is kept in its first point, so a point is judged by the segment before it and
// the one it starts. In a trace of three points the third goes by the layer of the second; its own
// counts only when it is the sole point.
bool StoredTrace::PointLiesOn(int index, LayerFilter layer) const {
  if (index > 1 && layer.Admits(At(index - 1).layer)) return true;
  return (index < PointCount() || index == 1) && layer.Admits(At(index).layer);
}

const StoredTrace* TraceStore::Create(TraceId id, PageId page) {
  if (!id) id = traces_.LowestFree();
  if (!IsBoardTrace(id)) Delete(id);
  // Outline -3 goes to page 3, whatever page was passed.
  if (IsOutline(id)) page = PageId(-id.number());
  return Insert({.id = id, .page = page}) ? Find(id) : nullptr;
}

bool TraceStore::Insert(StoredTrace trace) {
  const TraceId id = trace.id;
  const StoredTrace* stored = traces_.Insert(id, std::move(trace));
  if (!stored) return false;

  by_net_.Add(stored->net.number(), id);
  for (const Vertex& point : stored->points) Remember(id, point.anchor());
  if (IsBoardTrace(id)) ++counts_[stored->page];
  return true;
}

bool TraceStore::Delete(TraceId id) {
  const StoredTrace* trace = Find(id);
  if (!trace) return false;

  // The index entries are found through the record, so they go before it is erased.
  by_net_.Remove(trace->net.number(), id);
  for (const Vertex& point : trace->points) Forget(id, point.anchor());
  if (IsBoardTrace(id)) --counts_[trace->page];
  return traces_.Erase(id);
}

bool TraceStore::Attach(TraceId id, NetId net) {
  StoredTrace* trace = traces_.Find(id);
  if (!trace) return false;

  by_net_.Remove(trace->net.number(), id);
  trace->net = net;
  by_net_.Add(net.number(), id);
  return true;
}

void TraceStore::RenumberNet(NetId net, NetId new_id) {
  // A copy, because Attach edits the index while the loop runs.
  const std::multiset<TraceId> members = by_net_.Of(net.number());
  for (const TraceId id : members) Attach(id, new_id);
}

bool TraceStore::ChangeFlags(TraceId id, FlagChange change) {
  StoredTrace* trace = traces_.Find(id);
  if (trace) trace->flags = change.AppliedTo(trace->flags);
  return trace != nullptr;
}

std::optional<int> TraceStore::InsertPoint(TraceId id, int position, const Vertex& point) {
  StoredTrace* trace = traces_.Find(id);
  if (!trace || trace->PointCount() >= kLongestList) return std::nullopt;

  // With three points, position 2 puts the new point before the old second one, while 0 or 9 gives
  // index 4.
  const int index = trace->HasPoint(position) ? position : trace->PointCount() + 1;
  trace->points.insert(trace->points.begin() + (index - 1), point);
  Remember(id, point.anchor());
  return index;
}

bool TraceStore::DeletePoint(TraceId id, int index) {
  StoredTrace* trace = traces_.Find(id);
  if (!trace || !trace->HasPoint(index)) return false;

  Forget(id, trace->At(index).anchor());
  trace->points.erase(trace->points.begin() + (index - 1));
  return true;
}

bool TraceStore::ChangePoint(TraceId id, int index, const PointChange& change) {
  StoredTrace* trace = traces_.Find(id);
  if (!trace || !trace->HasPoint(index)) return false;

  Change(id, trace->points[index - 1], change);
  return true;
}

bool TraceStore::ChangePoints(TraceId id, const PointChange& change) {
  StoredTrace* trace = traces_.Find(id);
  if (!trace) return false;

  for (Vertex& point : trace->points) Change(id, point, change);
  return true;
}

const StoredTrace* TraceStore::Next(PageId page, TraceId after, FlagTest test) const {
  return traces_.NextAfter(after, [&](const StoredTrace& trace) {
    return trace.page == page && test.Matches(trace.flags);
  });
}

const StoredTrace* TraceStore::NextOfNet(PageId page, TraceId after, NetId net) const {
  const std::multiset<TraceId>& members = by_net_.Of(net.number());
  // Starting no lower than the default id skips the negative ids: with members -2, 4 and 9, a
  // search after 0 gives 4.
  const auto next = std::find_if(members.upper_bound(std::max(after, TraceId())), members.end(),
                                 [&](TraceId id) { return Find(id)->page == page; });
  return next == members.end() ? nullptr : Find(*next);
}

TraceStore::Traces TraceStore::OnPage(PageId page, FlagTest test) const {
  Traces found;
  for (auto* trace = Next(page, {}, test); trace; trace = Next(page, trace->id, test)) {
    found.push_back(trace);
  }
  return found;
}

TraceStore::Traces TraceStore::OfNet(PageId page, NetId net) const {
  Traces found;
  for (const TraceId id : by_net_.Of(net.number())) {
    const StoredTrace* trace = Find(id);
    if (IsBoardTrace(id) && trace->page == page) found.push_back(trace);
  }
  return found;
}

std::optional<PointAddress> TraceStore::FindPointOn(PageId page, const Anchor& anchor) const {
  // Bends are not in the index, so they take a scan of the page's traces.
  if (anchor.IsBend()) {
    for (const StoredTrace* trace : OnPage(page)) {
      if (const auto point = FindPointIn(*trace, anchor)) return point;
    }
  }
  for (const TraceId id : by_anchor_.Of(KeyOf(anchor))) {
    const StoredTrace& trace = *Find(id);
    if (IsBoardTrace(id) && trace.page == page) return FindPointIn(trace, anchor);
  }
  return std::nullopt;
}

bool TraceStore::NamesNet(NetId net) const { return !by_net_.Of(net.number()).empty(); }

int TraceStore::Count(PageId page) const {
  const auto found = counts_.find(page);
  return found == counts_.end() ? 0 : found->second;
}

void TraceStore::Remember(TraceId id, const Anchor& anchor) {
  if (!anchor.IsBend()) by_anchor_.Add(KeyOf(anchor), id);
}

void TraceStore::Forget(TraceId id, const Anchor& anchor) {
  if (!anchor.IsBend()) by_anchor_.Remove(KeyOf(anchor), id);
}

// The callback may alter anything in the point, so the old anchor is saved first and the index
// touched only if it differs afterwards. A bend turned into a via has nothing to forget and gains
// an entry.
void TraceStore::Change(TraceId id, Vertex& point, const PointChange& change) {
  const Anchor before = point.anchor();
  change(point);
  if (point.anchor() == before) return;

  Forget(id, before);
  Remember(id, point.anchor());
}

}  // namespace etchwork::host
