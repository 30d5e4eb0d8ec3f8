// The components of all pages, in the order of their creation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/board/id_table.h"
#include "host/board/name_index.h"
#include "kernel/components.h"

namespace etchwork::host {

struct StoredComponent {
  ComponentId id;
  PageId page;
  std::string name;
  SymbolId symbol;  // Looked up at each use: it need not exist. Nor need the device.
  DeviceId device;
  int flags = kComponentShown | kComponentNameVisible;
  Placement placement;
  int style = 7;
  NameLabel label{.offset = {8, 8}};
  std::vector<std::string> values;  // Each of kValuePieceLength bytes.

  bool operator==(const StoredComponent&) const = default;
};

// A component's id and page never change, and its name only through the store.
class ComponentStore {
 public:
  // The ids of the components' own symbols must stay clear of the reserved ones.
  static constexpr int kMostComponents = 9999;

  int size() const { return entries_.size(); }
  bool operator==(const ComponentStore& other) const;

  // All give null when there is none.
  StoredComponent* Find(ComponentId id);
  const StoredComponent* Find(ComponentId id) const;
  const StoredComponent* First() const { return Find(first_); }
  const StoredComponent* After(const StoredComponent& component) const;
  const StoredComponent* FirstOnPage(PageId page) const;
  const StoredComponent* AfterOnPage(const StoredComponent& component) const;

  // The earliest of that name on the page or, failing that and if the scope allows, anywhere.
  const StoredComponent* FindName(std::string_view name, PageId page,
                                  PageScope scope = PageScope::kCurrentPage) const;

  std::vector<const StoredComponent*> InOrder() const;

  // Last in the order, under its id or, having none, the lowest free one. Gives none when the id
  // is taken or out of range.
  ComponentId Insert(StoredComponent component);
  bool Erase(ComponentId id);
  bool Rename(ComponentId id, std::string_view name);
  void ChangeAllFlags(FlagChange change);

 private:
  // Sorts by age: a serial number, and the id that has it.
  using Birth = std::pair<std::int64_t, ComponentId>;

  struct Entry {
    StoredComponent component;
    Birth birth;
    ComponentId earlier;
    ComponentId later;
  };

  const StoredComponent* OnPageFrom(const StoredComponent* component, PageId page) const;

  IdTable<ComponentId, Entry> entries_;
  NameIndex<Birth> names_;
  ComponentId first_;
  ComponentId last_;
  std::int64_t births_ = 0;
};

}  // namespace etchwork::host
