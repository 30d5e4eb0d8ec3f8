// Finds objects by names that need not be unique.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

namespace etchwork::host {

template <typename Key>
class NameIndex {
 public:
  void Add(const std::string& name, Key key) { bearers_[name].insert(key); }

  void Remove(const std::string& name, Key key) {
    const auto found = bearers_.find(name);
    if (found == bearers_.end()) return;
    found->second.erase(key);
    if (found->second.empty()) bearers_.erase(found);
  }

  // In ascending order.
  const std::set<Key>& Bearers(const std::string& name) const {
    const auto found = bearers_.find(name);
    return found == bearers_.end() ? nobody_ : found->second;
  }

  // The default key when nothing bears the name.
  Key First(const std::string& name) const {
    const std::set<Key>& bearers = Bearers(name);
    return bearers.empty() ? Key{} : *bearers.begin();
  }

  bool operator==(const NameIndex&) const = default;

 private:
  std::unordered_map<std::string, std::set<Key>> bearers_;
  std::set<Key> nobody_;
};

}  // namespace etchwork::host
