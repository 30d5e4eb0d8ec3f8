// The nets and their nodes. Scratch nets and the tree net have negative ids, and are reached by
// those alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/board/cross_index.h"
#include "host/board/id_table.h"
#include "host/board/name_index.h"
#include "host/board/numbered_list.h"
#include "kernel/nets.h"

namespace etchwork::host {

struct Node {
  PinId pin;  // In the tree net its two numbers are x and y.
  int marks = 0;
  bool is_gap = false;  // In the tree net: it keeps the index of a node that had no position.

  bool operator==(const Node&) const = default;
};

struct StoredNet {
  NetId id;
  std::string name;
  int flags = kNetShown;
  NetId parent;
  int number = 0;
  std::vector<Node> nodes;

  bool operator==(const StoredNet&) const = default;
  int NodeCount() const { return static_cast<int>(nodes.size()); }
  bool HasNode(int index) const { return index >= 1 && index <= NodeCount() && !At(index).is_gap; }
  const Node& At(int index) const { return nodes[index - 1]; }  // Nodes count from 1.
};

struct NodeAddress {
  const StoredNet* net = nullptr;
  int index = 0;
};

// A search gives null when it finds nothing.
class NetStore {
 public:
  bool operator==(const NetStore& other) const;

  bool Insert(StoredNet net);  // As the youngest; fails when its id is taken.
  bool Delete(NetId id);
  bool Rename(NetId id, std::string_view name);
  bool Renumber(NetId id, NetId new_id);  // It keeps its age.
  bool SetParent(NetId id, NetId parent);
  bool SetNumber(NetId id, int number);
  bool ChangeFlags(NetId id, FlagChange change);

  // A position that names no node appends. Gives the new node's index.
  std::optional<int> InsertNode(NetId id, int position, const Node& node);
  bool DeleteNode(NetId id, int index);
  bool ReplaceNode(NetId id, int index, const Node& node);
  bool ChangeNodeMarks(NetId id, int index, FlagChange change);
  bool ChangeMarks(NetId id, FlagChange change);  // Of all its nodes.
  void SwapPins(PinId first, PinId second);

  const StoredNet* Find(NetId id) const;
  const StoredNet* FindByName(std::string_view name) const;
  const StoredNet* Next(NetId after, FlagTest test = {}) const;
  std::vector<const StoredNet*> BoardNets() const;      // In ascending order of id.
  std::vector<const StoredNet*> OldestFirst() const;    // Those with negative ids too.
  std::optional<NodeAddress> FindPin(PinId pin) const;  // In the oldest net that holds it.
  NetId FirstFreeId(NetId from) const { return nets_.FirstFreeFrom(from); }

  // The lowest number from `start` on that, put behind the prefix, names no net.
  std::optional<int> FreeNumber(const std::string& prefix, int start);

 private:
  struct Entry {
    StoredNet net;
    int birth = 0;
  };

  // Where a pin is a node. The oldest net sorts first.
  struct Holder {
    int birth = 0;
    NetId net;
    int index = 0;

    auto operator<=>(const Holder&) const = default;
  };

  // The numbers from `first` up to but not including `end` are known to name nets. It saves
  // FreeNumber from trying them again for each new net.
  struct TakenNumbers {
    std::string prefix;
    int first = 0;
    int end = 0;
  };

  void ReleaseName(const StoredNet& net);
  StoredNet* FindToChange(NetId id);
  bool Insert(Entry entry);

  // These enter or remove the nodes from index `first` to `last`.
  void Remember(const Entry& entry, int first, int last = kLongestList);
  void Forget(const Entry& entry, int first, int last = kLongestList);

  IdTable<NetId, Entry> nets_;
  NameIndex<NetId> by_name_;
  CrossIndex<Holder> by_pin_;
  TakenNumbers taken_;
  int births_ = 0;
};

}  // namespace etchwork::host
