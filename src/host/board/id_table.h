// Records under their 16-bit ids: found at once, walked in ascending order.
#pragma once

#include <optional>
#include <unordered_map>
#include <utility>

#include "host/board/id_set.h"

namespace etchwork::host {

// `Key` is one of the Id types. A record stays at its address for as long as it is in the table.
template <typename Key, typename Record>
class IdTable {
 public:
  // Gives (id, record) pairs. The record at hand may be erased inside the loop.
  template <typename Table, typename Value>
  class Iterator {
   public:
    Iterator(Table* table, std::optional<Key> id) : table_(table), id_(id) {}

    std::pair<Key, Value&> operator*() const { return {*id_, *table_->Find(*id_)}; }
    Iterator& operator++() {
      id_ = table_->FirstFrom(Key(id_->number() + 1));
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    Table* table_;
    std::optional<Key> id_;
  };

  Iterator<IdTable, Record> begin() { return {this, FirstFrom(Key(kLeastWord))}; }
  Iterator<IdTable, Record> end() { return {this, std::nullopt}; }
  Iterator<const IdTable, const Record> begin() const { return {this, FirstFrom(Key(kLeastWord))}; }
  Iterator<const IdTable, const Record> end() const { return {this, std::nullopt}; }

  int size() const { return static_cast<int>(records_.size()); }
  bool operator==(const IdTable& other) const { return records_ == other.records_; }

  // Null when there is none.
  Record* Find(Key id) { return const_cast<Record*>(std::as_const(*this).Find(id)); }
  const Record* Find(Key id) const {
    const auto found = records_.find(id.number());
    return found == records_.end() ? nullptr : &found->second;
  }

  // Null when the id is 0, is taken or does not fit a word.
  Record* Insert(Key id, Record record) {
    if (!id || !ids_.Insert(id.number())) return nullptr;
    return &records_.emplace(id.number(), std::move(record)).first->second;
  }

  bool Erase(Key id) {
    ids_.Erase(id.number());
    return records_.erase(id.number()) > 0;
  }

  // The lowest id in use that is not below `from`.
  std::optional<Key> FirstFrom(Key from) const {
    const std::optional<int> number = ids_.FirstFrom(from.number());
    return number ? std::optional(Key(*number)) : std::nullopt;
  }

  // The lowest unused id from 1 to `greatest`. When there is none it is 0, which Insert refuses.
  Key LowestFree(int greatest = kGreatestWord) const {
    const int number = ids_.FirstAbsentFrom(1).value_or(0);
    return Key(number <= greatest ? number : 0);
  }

  // The lowest unused id that is not below `from`, or 0.
  Key FirstFreeFrom(Key from) const { return Key(ids_.FirstAbsentFrom(from.number()).value_or(0)); }

  // The first record that `fits` among those whose id is positive and above `after`, or null.
  template <typename Predicate>
  const Record* NextAfter(Key after, const Predicate& fits) const {
    std::optional<Key> id = std::max(after, Key());
    while ((id = FirstFrom(Key(id->number() + 1)))) {
      if (const Record* record = Find(*id); fits(*record)) return record;
    }
    return nullptr;
  }

 private:
  std::unordered_map<int, Record> records_;
  IdSet ids_;
};

}  // namespace etchwork::host
