// The vias of all pages, and the sizes that they share.
#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "host/board/id_table.h"
#include "kernel/vias.h"

namespace etchwork::host {

inline constexpr PadSizes kFirstViaSizes{.component_layer = 50,
                                         .component_mask = 60,
                                         .solder_layer = 50,
                                         .solder_mask = 60,
                                         .middle_layers = 50,
                                         .hole = 28};

// What is given a page sees the vias of that page, in ascending order of id. A search gives null
// when it finds nothing.
class ViaStore {
 public:
  bool operator==(const ViaStore& other) const { return vias_ == other.vias_; }

  const Via* Create(Point at, PageId page);
  bool Insert(const Via& via);  // Fails when its id is taken or below 1.
  bool Delete(ViaId id);
  bool Renumber(ViaId id, ViaId new_id);
  bool Move(ViaId id, Point to);
  bool SetTag(ViaId id, int tag);
  bool ChangeFlags(ViaId id, FlagChange change);

  const IdTable<ViaId, Via>& all() const { return vias_; }
  const Via* Find(ViaId id) const { return vias_.Find(id); }
  const Via* Next(PageId page, ViaId after, FlagTest test = {}) const;
  const Via* NextInBox(PageId page, ViaId after, const Box& box) const;
  std::vector<const Via*> OnPage(PageId page) const;
  int Count(PageId page) const;

 private:
  IdTable<ViaId, Via> vias_;
  std::set<std::pair<int, ViaId>> by_x_;
  std::map<PageId, int> counts_;
};

}  // namespace etchwork::host
