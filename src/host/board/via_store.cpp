/*
 * Holds the vias by id, with a set of (x, id) pairs for box searches and a count per page beside
 * the table. Insert, Delete and Move keep these in step; changes of tag or flags need no such
 * care.
 */
#include "host/board/via_store.h"

namespace etchwork::host {

const Via* ViaStore::Create(Point at, PageId page) {
  const ViaId id = vias_.LowestFree();
  return Insert({.id = id, .at = at, .page = page}) ? Find(id) : nullptr;
}

bool ViaStore::Insert(const Via& via) {
  if (via.id.number() < 1 || !vias_.Insert(via.id, via)) return false;

  by_x_.emplace(via.at.x, via.id);
  ++counts_[via.page];
  return true;
}

bool ViaStore::Delete(ViaId id) {
  const Via* via = Find(id);
  if (!via) return false;

  by_x_.erase({via->at.x, id});
  --counts_[via->page];
  return vias_.Erase(id);
}

bool ViaStore::Renumber(ViaId id, ViaId new_id) {
  const Via* via = Find(id);
  if (!via) return false;

  Via renumbered = *via;
  renumbered.id = new_id;
  // The copy goes in before the old via goes out, so a taken id leaves everything as it was. An
  // unchanged id is let through early, as Insert would find it taken.
  return id == new_id || (Insert(renumbered) && Delete(id));
}

bool ViaStore::Move(ViaId id, Point to) {
  Via* via = vias_.Find(id);
  if (!via) return false;

  // Has to come before the position changes, since the old x is part of the key.
  by_x_.erase({via->at.x, id});
  via->at = to;
  by_x_.emplace(to.x, id);
  return true;
}

bool ViaStore::SetTag(ViaId id, int tag) {
  Via* via = vias_.Find(id);
  if (via) via->tag = tag;
  return via != nullptr;
}

bool ViaStore::ChangeFlags(ViaId id, FlagChange change) {
  Via* via = vias_.Find(id);
  if (via) via->flags = change.AppliedTo(via->flags);
  return via != nullptr;
}

const Via* ViaStore::Next(PageId page, ViaId after, FlagTest test) const {
  return vias_.NextAfter(
      after, [&](const Via& via) { return via.page == page && test.Matches(via.flags); });
}

// Entries come in order of x, not of id, so the whole x range is walked and the lowest id above
// `after` kept. With via 7 at x 10 and via 3 at x 20, both in the box, a search after 0 takes 7
// and then replaces it by 3.
const Via* ViaStore::NextInBox(PageId page, ViaId after, const Box& box) const {
  const Via* lowest = nullptr;
  for (auto entry = by_x_.lower_bound({box.least.x, ViaId()});
       entry != by_x_.end() && entry->first <= box.greatest.x; ++entry) {
    const ViaId id = entry->second;
    if (id <= after || (lowest && lowest->id < id)) continue;

    const Via* via = Find(id);
    if (via->page == page && box.Contains(via->at)) lowest = via;
  }
  return lowest;
}

std::vector<const Via*> ViaStore::OnPage(PageId page) const {
  std::vector<const Via*> found;
  for (const Via* via = Next(page, {}); via; via = Next(page, via->id)) found.push_back(via);
  return found;
}

int ViaStore::Count(PageId page) const {
  const auto found = counts_.find(page);
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace etchwork::host
