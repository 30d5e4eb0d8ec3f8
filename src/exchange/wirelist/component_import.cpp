/*
 * Turns the component lines of a wirelist into components on the board and, where a line names a
 * gate, into a schematic component tied to its component by links in both directions.
 * ImportComponents first clears the old marks, then takes the lines in their order, then the
 * values. AssignGate marks the gates that it ties, and DeleteUnusedGates goes by that mark, so it
 * has to run after the import.
 */
#include "exchange/wirelist/component_import.h"

#include "modules/component_changes.h"
#include "modules/default_pad.h"

namespace etchwork::exchange::wirelist {
namespace {

constexpr int kComponentWorkMark = 64;
constexpr int kGateConfirmed = 1;

// The one element of a gate, which names its component and its group there.
constexpr int kAssignment = 1;

// A device that is missing, or has no footprint, is taken for the name of a symbol.
ComponentType TypeOf(Kernel& kernel, const ComponentLine& line) {
  const PadSizes pad = SuiteDefaultPad(kernel);
  const auto device =
      line.kind == ComponentLine::Kind::kDevice ? kernel.FindDevice(line.type_name) : std::nullopt;
  const auto layout = device ? kernel.GetDeviceElement(device->id, kLayoutElement) : std::nullopt;
  if (!layout) return {line.type_name, DeviceId(), pad};
  return {layout->symbol_name, device->id, pad};
}

// One of that name with another device is replaced.
std::optional<SchematicComponentId> FindOrMakeGate(Kernel& kernel, const ComponentLine& line,
                                                   DeviceId device) {
  const auto known = kernel.FindSchematicComponent(line.schematic_name);
  // A known gate must already hold an element, since LeaveOldLink reads element 1 without a test;
  // a new gate is given an empty one below for the same reason.
  const bool fits = known && known->device == device && known->element_count > 0;
  if (known && !fits) kernel.DeleteSchematicComponent(known->id);

  const auto gate = fits ? known->id : kernel.CreateSchematicComponent(line.schematic_name);
  if (!gate) return std::nullopt;
  kernel.SetSchematicDevice(*gate, device, line.gate);
  if (!fits) kernel.AddSchematicComponentElement(*gate, {});
  return gate;
}

void LeaveOldLink(Kernel& kernel, SchematicComponentId gate) {
  const SchematicElement old = *kernel.GetSchematicComponentElement(gate, kAssignment);
  const SchematicComponentId link = LinkOf(ComponentId(old.a));
  const auto element = kernel.GetSchematicComponentElement(link, old.b);
  // Another gate may have taken the group earlier in this import. When G1 and G2 swap groups 1 and
  // 2 of IC1, G1 is written to group 2 first, and G2, leaving group 2, must not wipe that entry
  // out.
  if (element && element->a == gate.number()) kernel.SetSchematicElement(link, old.b, {});
}

void AssignGate(Kernel& kernel, SchematicComponentId gate, ComponentId component, int group) {
  LeaveOldLink(kernel, gate);
  kernel.SetSchematicElement(gate, kAssignment, {.a = component.number(), .b = group});
  kernel.SetSchematicComponentFlags(gate, SetBits(kGateConfirmed));
  kernel.SetSchematicElement(LinkOf(component), group, {.a = gate.number()});
}

bool ImportLine(Kernel& kernel, const ComponentLine& line, Point origin) {
  if (line.kind == ComponentLine::Kind::kDeleted) {
    if (const auto known = kernel.FindComponent(line.name)) RemoveComponent(kernel, known->id);
    return true;
  }
  if (line.kind == ComponentLine::Kind::kSupplyGroup) {
    // No component is made. The supply number becomes a negative device id, shifted by one so that
    // supply 0 gives -1 and not 0; supply 3 gives -4.
    return line.gate == 0 || FindOrMakeGate(kernel, line, DeviceId(-line.supply - 1));
  }

  const ComponentType type = TypeOf(kernel, line);
  const auto component = CreateOrUpdateComponent(kernel, line.name, type, origin);
  if (!component || line.gate == 0) return component.has_value();

  const auto gate = FindOrMakeGate(kernel, line, type.device);
  if (gate) AssignGate(kernel, *gate, *component, line.gate);
  return gate.has_value();
}

}  // namespace

bool ImportComponents(Kernel& kernel, const Wirelist& wirelist) {
  const Point origin = kernel.GetBoardOutline().value_or(BoardOutline{}).box.least;
  // Only the work mark goes: a part that the user locked stays locked, and no other is locked.
  kernel.SetAllComponentFlags(ClearBits(kComponentWorkMark));
  kernel.SetAllSchematicFlags(ClearBits(kGateConfirmed));

  // A line that fails does not stop the rest: &= still calls ImportLine when had_room is false.
  bool had_room = true;
  for (const ComponentLine& line : wirelist.components)
    had_room &= ImportLine(kernel, line, origin);
  // After all components, so that the value of a new one finds it; a value for an unknown name is
  // passed over.
  for (const ValueLine& line : wirelist.values) {
    if (const auto component = kernel.FindComponent(line.component)) {
      SetComponentValueText(kernel, component->id, line.value);
    }
  }
  return had_room;
}

void DeleteUnusedGates(Kernel& kernel) {
  for (const SchematicComponent& gate : kernel.Gates()) {
    const auto assignment = kernel.GetSchematicComponentElement(gate.id, kAssignment);
    const bool in_use = (gate.flags & kGateConfirmed) != 0 && assignment && assignment->a != 0;
    if (!in_use) kernel.DeleteSchematicComponent(gate.id);
  }
}

}  // namespace etchwork::exchange::wirelist
