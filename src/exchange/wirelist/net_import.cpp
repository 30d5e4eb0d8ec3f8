/*
 * Replaces the nets of the board by marking and sweeping. ImportNets puts the nets and nodes in
 * doubt and clears the mark of what the wirelist names; RemoveUnconfirmedNodes then sweeps the
 * nodes still marked, and SettleNets the nets left empty. The check of the traces reads the doubt
 * mark of a net, so SettleNets, which clears it, has to come last. Without a net section nothing
 * is put in doubt.
 */
#include "exchange/wirelist/net_import.h"

#include <set>

#include "modules/component_changes.h"

namespace etchwork::exchange::wirelist {
namespace {

constexpr int kNodeUnconfirmed = kNodeMarked;
constexpr int kAllNodeMarks = kNodeConnected | kNodeFailed | kNodeMarked;
// The bits that DefineNet overwrites. kNetInDoubt is among them but not among the flags that its
// callers give, so naming a net takes it out of doubt.
constexpr int kImportedFlags = kNetBusMember | kNetBus | kNetNamed | kNetSupply | kNetInDoubt;

std::optional<NetId> DefineNet(Kernel& kernel, const std::string& name, int flags, NetId parent) {
  const auto known = kernel.FindNet(name);
  const auto net = known ? known->id : kernel.CreateNet(name);
  if (!net) return std::nullopt;
  kernel.SetNetFlags(*net, {flags | kNetNamed, kImportedFlags});
  kernel.SetNetParent(*net, parent);
  return net;
}

// None when the entry names none.
NetId DefineBus(Kernel& kernel, const NetEntry& entry) {
  // A bus of the entry's own name would make the net its own parent.
  if (entry.bus.empty() || entry.bus == entry.name) return {};
  const NetId bus = DefineNet(kernel, entry.bus, kNetBus, {}).value_or(NetId());
  while (kernel.DeleteNetNode(bus, 1)) {
  }
  return bus;
}

std::optional<NetId> DefineMember(Kernel& kernel, const NetEntry& entry) {
  const NetId bus = DefineBus(kernel, entry);
  const int flags =
      (bus ? kNetBusMember : 0) | (entry.name.starts_with(kSupplyNetPrefix) ? kNetSupply : 0);
  const auto net = DefineNet(kernel, entry.name, flags, bus);
  if (net) kernel.SetNetNumber(*net, entry.number);
  return net;
}

std::optional<NetConflict> ImportNodes(Kernel& kernel, NetId net, const NetEntry& entry) {
  for (const NodeLine& line : entry.nodes) {
    const auto component = kernel.FindComponent(line.component);
    if (!component || line.pin == 0) continue;

    const PinId pin{component->id, line.pin};
    const auto node = kernel.FindPadNet(pin);
    if (node && node->net == net) {
      kernel.SetNodeMarks(net, node->index, ClearBits(kNodeUnconfirmed));
    } else if (!node || (node->marks & kNodeUnconfirmed) != 0) {
      // Still marked, the pin is where the board had it before and may move. Once moved it has no
      // mark, so if IC1,4 goes from A to B and a later entry A lists it too, that is a conflict.
      if (node) kernel.DeleteNetNode(node->net, node->index);
      kernel.AddNetNode(net, pin, 0);
    } else {
      return NetConflict{line.text, kernel.GetNet(node->net)->name, entry.name};
    }
  }
  return std::nullopt;
}

bool IsSupplyPin(Kernel& kernel, PinId pin) {
  const auto component = kernel.GetComponent(pin.component);
  return component && kernel.FindDevicePin(component->device, kLayoutElement, pin.number);
}

bool IsRouted(Kernel& kernel, PinId pin) { return kernel.FindTraceAt(Anchor::On(pin)).has_value(); }

}  // namespace

NetImport ImportNets(Kernel& kernel, const Wirelist& wirelist) {
  kernel.SetAllNetFlags(SetBitsIf(wirelist.nets.has_value(), kNetInDoubt));
  kernel.SetAllNodeMarks(SetBitsIf(wirelist.nets.has_value(), kNodeUnconfirmed));

  NetImport outcome;
  if (!wirelist.nets) return outcome;
  for (const NetEntry& entry : *wirelist.nets) {
    const auto net = DefineMember(kernel, entry);
    if (!net) {
      outcome.had_room = false;
    } else if (const auto conflict = ImportNodes(kernel, *net, entry)) {
      outcome.conflicts.push_back(*conflict);
    }
  }
  return outcome;
}

bool RemoveUnconfirmedNodes(Kernel& kernel) {
  bool lost_routed_pin = false;
  for (const Net& net : kernel.Nets(WithoutBits(kNetBus))) {
    int next = 1;
    while (const auto node = kernel.FindMarkedNode(net.id, WithBits(kNodeUnconfirmed), next)) {
      // No step forward after a deletion, since the next node moves up: with 2 and 3 marked,
      // deleting 2 brings 3 to place 2. A supply pin stays, so the search has to step past it or
      // find it forever.
      next = node->index;
      if (IsSupplyPin(kernel, node->pin)) {
        ++next;
        continue;
      }
      lost_routed_pin |= IsRouted(kernel, node->pin);
      kernel.DeleteNetNode(net.id, node->index);
      kernel.SetNetFlags(net.id, SetBits(kNetInDoubt));
    }
  }
  return lost_routed_pin;
}

void SettleNets(Kernel& kernel) {
  std::set<NetId> in_use;
  for (const Net& net : kernel.Nets()) {
    for (const NetNode& node : kernel.NetNodes(net.id)) {
      const int marks = IsRouted(kernel, node.pin) ? kNodeConnected : 0;
      kernel.SetNodeMarks(net.id, node.index, {marks, kAllNodeMarks});
    }
    // The parent counts as used as well, since a bus has no pins of its own: one pin in D0 keeps
    // both D0 and DATA. Deleting waits for a second pass, because a bus may come before its
    // members.
    if (net.node_count > 0 || kernel.FirstNetTrace(net.id)) in_use.insert({net.id, net.parent});
  }

  for (const Net& net : kernel.Nets()) {
    if (!in_use.contains(net.id)) kernel.DeleteNet(net.id);
  }
  kernel.SetAllNetFlags(ClearBits(kNetInDoubt));
}

}  // namespace etchwork::exchange::wirelist
