/*
 * Keeps nets in a table by id, with two indexes beside it: names to nets, and pins to the nodes
 * that hold them. Only nets with positive ids enter the indexes. A change that touches a name, a
 * pin or a node's index first takes the old entries out, then edits the net, then enters the new
 * ones, because the entries are computed from the net as it stands. Births record age, which
 * decides the order among nets that share a pin.
 */
#include "host/board/net_store.h"

#include <algorithm>
#include <charconv>

#include "platform/text.h"

namespace etchwork::host {
namespace {

bool IsBoardNet(NetId id) { return id.number() > 0; }

auto KeyOf(PinId pin) { return CrossIndex<NetId>::KeyOf(pin.component.number(), pin.number); }

}  // namespace

bool NetStore::operator==(const NetStore& other) const {
  // Birth numbers themselves are not compared, only the order they give, so stores with different
  // histories can be equal.
  return std::ranges::equal(OldestFirst(), other.OldestFirst(),
                            [](const StoredNet* a, const StoredNet* b) { return *a == *b; });
}

// A refused insertion still uses up a birth number, which does no harm because only their order
// counts.
bool NetStore::Insert(StoredNet net) { return Insert(Entry{std::move(net), ++births_}); }

bool NetStore::Delete(NetId id) {
  const Entry* entry = nets_.Find(id);
  if (!entry) return false;

  // Both indexes are cleared while the net still exists, since its name and pins are the keys to
  // remove.
  ReleaseName(entry->net);
  Forget(*entry, 1);
  return nets_.Erase(id);
}

bool NetStore::Rename(NetId id, std::string_view name) {
  StoredNet* net = FindToChange(id);
  if (!net) return false;

  // This reads the old name from the net, so it has to run before the assignment.
  ReleaseName(*net);
  net->name = TrimmedRight(name);
  if (IsBoardNet(id)) by_name_.Add(net->name, id);
  return true;
}

bool NetStore::Renumber(NetId id, NetId new_id) {
  const Entry* entry = nets_.Find(id);
  if (!entry) return false;
  if (id == new_id) return true;

  // The copy carries the birth along, which keeps the net's age. Inserting before deleting leaves
  // the old net untouched when the new id is taken.
  Entry renumbered = *entry;
  renumbered.net.id = new_id;
  return IsBoardNet(new_id) && Insert(std::move(renumbered)) && Delete(id);
}

bool NetStore::SetParent(NetId id, NetId parent) {
  StoredNet* net = FindToChange(id);
  if (net) net->parent = parent;
  return net != nullptr;
}

bool NetStore::SetNumber(NetId id, int number) {
  StoredNet* net = FindToChange(id);
  if (net) net->number = number;
  return net != nullptr;
}

bool NetStore::ChangeFlags(NetId id, FlagChange change) {
  StoredNet* net = FindToChange(id);
  if (net) net->flags = change.AppliedTo(net->flags);
  return net != nullptr;
}

std::optional<int> NetStore::InsertNode(NetId id, int position, const Node& node) {
  Entry* entry = nets_.Find(id);
  if (!entry || entry->net.NodeCount() >= kLongestList) return std::nullopt;

  const int count = entry->net.NodeCount();
  // With 3 nodes, position 2 stays 2, while 0 or 9 becomes 4, the end.
  const int index = position >= 1 && position <= count ? position : count + 1;
  // Every node from here on moves up by one, so its holder entry, which contains the index, must
  // be renewed.
  Forget(*entry, index);
  entry->net.nodes.insert(entry->net.nodes.begin() + (index - 1), node);
  Remember(*entry, index);
  return index;
}

bool NetStore::DeleteNode(NetId id, int index) {
  Entry* entry = nets_.Find(id);
  if (!entry || !entry->net.HasNode(index)) return false;

  Forget(*entry, index);
  entry->net.nodes.erase(entry->net.nodes.begin() + (index - 1));
  Remember(*entry, index);
  return true;
}

bool NetStore::ReplaceNode(NetId id, int index, const Node& node) {
  Entry* entry = nets_.Find(id);
  if (!entry || !entry->net.HasNode(index)) return false;

  // No other node moves, so one index entry is enough.
  Forget(*entry, index, index);
  entry->net.nodes[index - 1] = node;
  Remember(*entry, index, index);
  return true;
}

bool NetStore::ChangeNodeMarks(NetId id, int index, FlagChange change) {
  StoredNet* net = FindToChange(id);
  if (!net || !net->HasNode(index)) return false;

  // Marks are in neither index, so they can be changed in place.
  int& marks = net->nodes[index - 1].marks;
  marks = change.AppliedTo(marks);
  return true;
}

bool NetStore::ChangeMarks(NetId id, FlagChange change) {
  StoredNet* net = FindToChange(id);
  if (!net) return false;

  for (Node& node : net->nodes) node.marks = change.AppliedTo(node.marks);
  return true;
}

void NetStore::SwapPins(PinId first, PinId second) {
  const auto replace = [this](const std::multiset<Holder>& holders, PinId pin) {
    for (const Holder& holder : holders) {
      ReplaceNode(holder.net, holder.index, {pin, Find(holder.net)->At(holder.index).marks});
    }
  };
  // Both sets are copied before anything is replaced. ReplaceNode alters the index during the
  // loop, and a set read later would include the nodes just given the other pin and turn them
  // back.
  const std::multiset<Holder> of_first = by_pin_.Of(KeyOf(first));
  const std::multiset<Holder> of_second = by_pin_.Of(KeyOf(second));
  replace(of_first, second);
  replace(of_second, first);
}

const StoredNet* NetStore::Find(NetId id) const {
  const Entry* entry = nets_.Find(id);
  return entry ? &entry->net : nullptr;
}

const StoredNet* NetStore::FindByName(std::string_view name) const {
  // Nets with blank names are indexed too, so without this test a blank search could find one.
  return IsBlank(name) ? nullptr : Find(by_name_.First(TrimmedRight(name)));
}

const StoredNet* NetStore::Next(NetId after, FlagTest test) const {
  const Entry* next =
      nets_.NextAfter(after, [&](const Entry& entry) { return test.Matches(entry.net.flags); });
  return next ? &next->net : nullptr;
}

std::vector<const StoredNet*> NetStore::BoardNets() const {
  std::vector<const StoredNet*> found;
  for (const StoredNet* net = Next({}); net; net = Next(net->id)) found.push_back(net);
  return found;
}

std::vector<const StoredNet*> NetStore::OldestFirst() const {
  std::vector<const StoredNet*> found;
  for (const auto& [id, entry] : nets_) found.push_back(&entry.net);
  // The table is walked by id, which says nothing of age once a net was renumbered.
  std::ranges::sort(found, {}, [this](const StoredNet* net) { return nets_.Find(net->id)->birth; });
  return found;
}

std::optional<NodeAddress> NetStore::FindPin(PinId pin) const {
  const std::multiset<Holder>& holders = by_pin_.Of(KeyOf(pin));
  if (holders.empty()) return std::nullopt;
  // Holders sort by birth first, so the first one is in the oldest net, at its lowest index there.
  return NodeAddress{Find(holders.begin()->net), holders.begin()->index};
}

std::optional<int> NetStore::FreeNumber(const std::string& prefix, int start) {
  // The known range serves any start from its first number to its end. With 1 and 2 taken the end
  // is 3, and a start of 2 goes straight to 3.
  if (prefix != taken_.prefix || start < taken_.first || start > taken_.end) {
    taken_ = {prefix, start, start};
  }
  for (; taken_.end <= kGreatestWord; ++taken_.end) {
    if (by_name_.Bearers(prefix + std::to_string(taken_.end)).empty()) return taken_.end;
  }
  return std::nullopt;
}

void NetStore::ReleaseName(const StoredNet& net) {
  by_name_.Remove(net.name, net.id);
  if (!net.name.starts_with(taken_.prefix)) return;

  // When no digits follow the prefix, from_chars leaves this value alone and the range stays as it
  // is.
  int number = taken_.end;
  std::from_chars(net.name.data() + taken_.prefix.size(), net.name.data() + net.name.size(),
                  number);
  // Releasing number 1 from a range of 1 to 5 pulls the end back to 1. An end that is too low
  // costs only repeated lookups, but one too high would hide a free number.
  if (number >= taken_.first) taken_.end = std::min(taken_.end, number);
}

StoredNet* NetStore::FindToChange(NetId id) {
  Entry* entry = nets_.Find(id);
  return entry ? &entry->net : nullptr;
}

bool NetStore::Insert(Entry entry) {
  // Read before the entry is moved from.
  const NetId id = entry.net.id;
  const Entry* stored = nets_.Insert(id, std::move(entry));
  if (!stored) return false;

  if (IsBoardNet(id)) by_name_.Add(stored->net.name, id);
  Remember(*stored, 1);
  return true;
}

void NetStore::Remember(const Entry& entry, int first, int last) {
  const StoredNet& net = entry.net;
  // Nodes of nets with negative ids may hold coordinates instead of pins, and must not turn up in
  // a search for a pin.
  if (!IsBoardNet(net.id)) return;

  for (int index = first; index <= std::min(last, net.NodeCount()); ++index) {
    by_pin_.Add(KeyOf(net.At(index).pin), {entry.birth, net.id, index});
  }
}

void NetStore::Forget(const Entry& entry, int first, int last) {
  const StoredNet& net = entry.net;
  for (int index = first; index <= std::min(last, net.NodeCount()); ++index) {
    by_pin_.Remove(KeyOf(net.At(index).pin), {entry.birth, net.id, index});
  }
}

}  // namespace etchwork::host
