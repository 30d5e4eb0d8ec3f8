// A list of the kernel as a range: `for (const Component& part : kernel.Components())`.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace etchwork {

// Each record is fetched when the loop gets to it and is a copy, so the loop's body may make other
// calls, delete the object at hand included. A walk is gone through once.
template <typename Record>
class Walk {
 public:
  // Gives the record after `previous`, or the first when that is null.
  using Step = std::function<std::optional<Record>(const Record* previous)>;

  class Iterator {
   public:
    using value_type = Record;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(Walk* walk) : walk_(walk) {}

    const Record& operator*() const { return *walk_->current_; }
    Iterator& operator++() {
      walk_->current_ = walk_->step_(&*walk_->current_);
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !walk_->current_; }

   private:
    Walk* walk_;
  };

  explicit Walk(Step step) : step_(std::move(step)) {}

  Iterator begin() {
    current_ = step_(nullptr);
    return Iterator(this);
  }
  std::default_sentinel_t end() const { return {}; }

  std::optional<Record> First() const { return step_(nullptr); }

  std::vector<Record> ToVector() {
    std::vector<Record> records;
    for (const Record& record : *this) records.push_back(record);
    return records;
  }

 private:
  Step step_;
  std::optional<Record> current_;
};

}  // namespace etchwork
