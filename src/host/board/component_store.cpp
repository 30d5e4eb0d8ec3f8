/*
 * Keeps components in a table by id and threads them into a doubly linked list of ids that holds
 * the order of creation. Insert, Erase and Rename keep the table, the list and the name index in
 * step. The index pairs each id with a serial number, so bearers of one name sort by age. Lookups
 * by name go from the index back to the table, while walks over a page follow the list and skip
 * the other pages.
 */
#include "host/board/component_store.h"

#include <algorithm>

#include "host/board/flag_byte.h"
#include "host/board/names.h"

namespace etchwork::host {

// Compares contents and order only. Serial numbers and links stay out of it, so stores with
// different histories can be equal.
bool ComponentStore::operator==(const ComponentStore& other) const {
  return std::ranges::equal(InOrder(), other.InOrder(),
                            [](const auto* ours, const auto* theirs) { return *ours == *theirs; });
}

StoredComponent* ComponentStore::Find(ComponentId id) {
  Entry* entry = entries_.Find(id);
  return entry ? &entry->component : nullptr;
}

const StoredComponent* ComponentStore::Find(ComponentId id) const {
  const Entry* entry = entries_.Find(id);
  return entry ? &entry->component : nullptr;
}

// The component must be in the store: its id is looked up without a check for null.
const StoredComponent* ComponentStore::After(const StoredComponent& component) const {
  return Find(entries_.Find(component.id)->later);
}

const StoredComponent* ComponentStore::FirstOnPage(PageId page) const {
  return OnPageFrom(First(), page);
}

const StoredComponent* ComponentStore::AfterOnPage(const StoredComponent& component) const {
  return OnPageFrom(After(component), component.page);
}

const StoredComponent* ComponentStore::OnPageFrom(const StoredComponent* component,
                                                  PageId page) const {
  while (component && component->page != page) component = After(*component);
  return component;
}

const StoredComponent* ComponentStore::FindName(std::string_view name, PageId page,
                                                PageScope scope) const {
  // Oldest first, so the first hit on the page is the earliest there, and the front one the
  // earliest anywhere.
  const std::set<Birth>& bearers = names_.Bearers(BareName(name));
  for (const auto& [serial, id] : bearers) {
    const StoredComponent* component = Find(id);
    if (component->page == page) return component;
  }
  return scope == PageScope::kAnyPage && !bearers.empty() ? Find(bearers.begin()->second) : nullptr;
}

std::vector<const StoredComponent*> ComponentStore::InOrder() const {
  std::vector<const StoredComponent*> components;
  for (const StoredComponent* component = First(); component; component = After(*component)) {
    components.push_back(component);
  }
  return components;
}

ComponentId ComponentStore::Insert(StoredComponent component) {
  const ComponentId id = component.id ? component.id : entries_.LowestFree();
  if (id.number() < 1 || id.number() > kMostComponents) return {};

  component.id = id;
  // FindName strips its argument in the same way, so the two forms meet in the index.
  component.name = BareName(component.name);
  // The new entry points back to the present last one and has no later one yet. A refused
  // insertion still uses up a serial number, which does no harm, since only their order counts.
  const Entry* entry = entries_.Insert(id, {std::move(component), {births_++, id}, last_});
  if (!entry) return {};

  names_.Add(entry->component.name, entry->birth);
  (last_ ? entries_.Find(last_)->later : first_) = id;
  // Moves only after the former last entry has been linked to the new one.
  last_ = id;
  return id;
}

bool ComponentStore::Erase(ComponentId id) {
  const Entry* entry = entries_.Find(id);
  if (!entry) return false;

  // The index and the neighbours are put right while the entry still exists. Where a neighbour is
  // missing, the end of the list moves instead; erasing the sole component leaves both ends at
  // none.
  names_.Remove(entry->component.name, entry->birth);
  (entry->earlier ? entries_.Find(entry->earlier)->later : first_) = entry->later;
  (entry->later ? entries_.Find(entry->later)->earlier : last_) = entry->earlier;
  return entries_.Erase(id);
}

bool ComponentStore::Rename(ComponentId id, std::string_view name) {
  Entry* entry = entries_.Find(id);
  if (!entry) return false;

  // The index must be told the old name before it is overwritten. The birth stays, so a renamed
  // component keeps its age among its new namesakes.
  names_.Remove(entry->component.name, entry->birth);
  entry->component.name = BareName(name);
  names_.Add(entry->component.name, entry->birth);
  return true;
}

void ComponentStore::ChangeAllFlags(FlagChange change) {
  for (const auto& [id, entry] : entries_) ChangeFlags(entry.component.flags, change);
}

}  // namespace etchwork::host
