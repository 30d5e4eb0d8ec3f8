// The table behind symbols, devices and schematic components. Those with positive ids are walked
// and found by name; the others are reached by their id alone.
#pragma once

#include <string>
#include <utility>

#include "host/board/id_table.h"
#include "host/board/name_index.h"

namespace etchwork::host {

// `Record` has a `name`, which must be changed through Rename only.
template <typename Key, typename Record>
class NamedTable {
 public:
  // All (id, record) pairs in ascending order, the negative ids too.
  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }
  int size() const { return records_.size(); }
  int listed_count() const { return listed_count_; }
  bool operator==(const NamedTable& other) const { return records_ == other.records_; }

  Record* Find(Key id) { return records_.Find(id); }
  const Record* Find(Key id) const { return records_.Find(id); }

  // Each gives the lowest positive id that fits, or none.
  Key FindName(const std::string& name) const { return names_.First(name); }
  Key FirstFrom(int number) const {
    return records_.FirstFrom(Key(std::max(number, 1))).value_or(Key());
  }

  // Under that id or, given none, the lowest free one. Gives none when it is taken.
  Key Insert(Key id, Record record) {
    if (!id) id = records_.LowestFree();
    const Record* stored = records_.Insert(id, std::move(record));
    if (!stored) return {};
    if (IsListed(id)) {
      names_.Add(stored->name, id);
      ++listed_count_;
    }
    return id;
  }

  bool Erase(Key id) {
    const Record* record = Find(id);
    if (record && IsListed(id)) {
      names_.Remove(record->name, id);
      --listed_count_;
    }
    return records_.Erase(id);
  }

  bool Rename(Key id, const std::string& name) {
    Record* record = Find(id);
    if (!record) return false;
    if (IsListed(id)) {
      names_.Remove(record->name, id);
      names_.Add(name, id);
    }
    record->name = name;
    return true;
  }

  // The new id must be free, or the record's own.
  bool Renumber(Key id, Key new_id) {
    const Record* record = Find(id);
    if (!record || !new_id) return false;
    return new_id == id || (Insert(new_id, *record) && Erase(id));
  }

  static bool IsListed(Key id) { return id.number() > 0; }

 private:
  IdTable<Key, Record> records_;
  NameIndex<Key> names_;
  int listed_count_ = 0;
};

}  // namespace etchwork::host
