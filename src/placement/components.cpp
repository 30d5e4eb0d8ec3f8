/*
 * Answers questions about a component from the kernel's records; a missing component gives a
 * default box or a count of 0. To measure it in another orientation, the component itself is moved
 * and then put back.
 */
#include "placement/components.h"

#include <algorithm>

#include "placement/flag_table.h"
#include "placement/grid.h"

namespace etchwork::placement {

Box ComponentBox(Kernel& kernel, ComponentId component) {
  const Box pads = kernel.GetComponentBox1(component).value_or(Box{});
  return pads.Joined(kernel.GetComponentBox2(component).value_or(pads));
}

Box SnappedBoxAtOrigin(Kernel& kernel, ComponentId component, const Placement& orientation,
                       int snap_step) {
  const auto present = kernel.GetComponentPlacement(component);
  if (!present) return {};

  // This moves the real component, so both calls that undo it must be reached before returning.
  kernel.MoveComponent(component, {});
  kernel.SetComponentOrientation(component, orientation);
  const Box box = ComponentBox(kernel, component);
  kernel.SetComponentOrientation(component, *present);
  kernel.MoveComponent(component, present->origin);
  // At step 50 a corner at -130 goes to -150.
  return {SnapToRaster(box.least, snap_step), box.greatest};
}

int PinCount(Kernel& kernel, ComponentId component) {
  const auto record = kernel.GetComponent(component);
  const auto symbol = record ? kernel.GetSymbol(record->symbol) : std::nullopt;
  return symbol ? symbol->pad_count : 0;
}

std::vector<NetId> DistinctNets(std::span<const NetId> nets_of_pins) {
  std::vector<NetId> nets;
  for (const NetId net : nets_of_pins) {
    if (std::ssize(nets) == kMostNetsOfComponent) break;
    // Nets 7, 3, 7, 10001 give 7, 3.
    if (IsInTables(net) && std::ranges::find(nets, net) == nets.end()) nets.push_back(net);
  }
  return nets;
}

}  // namespace etchwork::placement
