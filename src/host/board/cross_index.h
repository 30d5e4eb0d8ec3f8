// Finds the objects that refer to something: the traces of a net, the nets of a pin.
#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>

namespace etchwork::host {

// An object that refers to the same thing twice is entered twice, and has to be removed twice.
template <typename Referrer>
class CrossIndex {
 public:
  using Key = std::int64_t;

  // One key for up to three words.
  static constexpr Key KeyOf(int first, int second = 0, int third = 0) {
    constexpr Key kWordValues = 0x10000;
    return first + kWordValues * (second + kWordValues * third);
  }

  void Add(Key key, const Referrer& referrer) { referrers_[key].insert(referrer); }

  void Remove(Key key, const Referrer& referrer) {
    std::multiset<Referrer>& referrers = referrers_[key];
    referrers.extract(referrer);
    if (referrers.empty()) referrers_.erase(key);
  }

  // In ascending order.
  const std::multiset<Referrer>& Of(Key key) const {
    const auto found = referrers_.find(key);
    return found == referrers_.end() ? nobody_ : found->second;
  }

 private:
  std::unordered_map<Key, std::multiset<Referrer>> referrers_;
  std::multiset<Referrer> nobody_;
};

}  // namespace etchwork::host
