/*
 * Lets the user choose the nets that the passes work on. The choice travels as a set of bits
 * indexed by net id: read from the board's flags, changed in the list, then written back.
 * ApplyNetSelection updates both the board's flag and `selected` in the tables, which must agree
 * because the passes and picks go by the tables.
 */
#include "router/screens/net_selection.h"

#include <vector>

namespace etchwork::router {
namespace {

constexpr int kListOptionBit = 128;  // Off while the list is up.

}  // namespace

NetSet NetsWithFlag(Kernel& kernel, int flag) {
  NetSet nets;
  for (const Net& net : kernel.Nets(WithBits(flag))) nets[net.id.number()] = true;
  return nets;
}

void ApplyNetSelection(Kernel& kernel, Tables& tables, const NetSet& selected) {
  for (const Net& net : kernel.Nets()) {
    // Goes over all nets, so that the flag is also cleared where a net has been dropped from the
    // set.
    kernel.SetNetFlags(net.id, SetBitsIf(selected[net.id.number()], kNetChosen));
  }
  for (auto& [id, net] : tables.nets) net.selected = selected[id.number()];
}

void ChooseNets(Console& console, NameList& list, NameList::PageSwitches switches, NetSet& nets) {
  std::vector<SortItem> items;
  for (const Net& net : console.kernel().Nets()) {
    // The id travels in `a` and the mark in `b`, so a result finds its net whatever its place in
    // the list.
    items.push_back({net.name, net.id.number(), nets[net.id.number()] ? 1 : 0});
  }

  list.Open("Nets to route", items);
  for (const SortItem& item : list.ChooseMany(switches, [&console] { console.BeepClick(); })) {
    nets[item.a] = item.b != 0;
  }
}

void NetsList(Console& console, Tables& tables) {
  Kernel& kernel = console.kernel();
  NameList list(kernel, console.screen());
  // Tested before the graphics are left, so that a failure needs no way back and its message stays
  // up.
  if (!list.LoadSortModule()) return console.ShowMessage("KOVAL.BIN not found");

  console.LeaveGraphics();
  const int list_options = kernel.GetParameter(kParamListOptions);
  // Clears that bit alone: 131 becomes 3. The old value is put back whole once the choice is
  // applied.
  kernel.SetParameter(kParamListOptions, list_options & ~kListOptionBit);

  NetSet selected = NetsWithFlag(kernel, kNetChosen);
  ChooseNets(console, list, NameList::PageSwitches::kYes, selected);
  ApplyNetSelection(kernel, tables, selected);

  kernel.SetParameter(kParamListOptions, list_options);
  console.ReturnToGraphics(kSetupMenu);
}

}  // namespace etchwork::router
