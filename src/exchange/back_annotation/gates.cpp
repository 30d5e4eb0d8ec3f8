/*
 * Ties each gate on the board to a schematic component and removes the components that are tied to
 * nothing. AssignGates walks through the nets and has a GateFinder turn board pins into gate pins,
 * creating components on the way. The tie is stored on both sides, and BoardLinkOf reads the
 * gate's side. DropUnlinkedSchematicComponents relies on that, so a gate without a component
 * should get one before it runs.
 */
#include "exchange/back_annotation/gates.h"

#include "platform/text.h"

namespace etchwork::exchange {
namespace {

constexpr std::string_view kNewGatePrefix = "L";
constexpr int kGateAnnotated = 1;

class GateFinder {
 public:
  explicit GateFinder(Kernel& kernel) : kernel_(kernel) {}

  std::optional<GatePin> GatePinOf(PinId pin) {
    const auto component = kernel_.GetComponent(pin.component);
    // Without a device there are no gates to look for, and the pin is left out of the net.
    if (!component || component->device.number() <= 0) return std::nullopt;
    const auto found = kernel_.GetPinGate(component->device, pin.number);
    if (!found) return std::nullopt;
    const auto gate = GateSchematicComponent(*component, found->element);
    if (!gate) return std::nullopt;
    return GatePin{*gate, found->number};
  }

 private:
  std::optional<SchematicComponentId> GateSchematicComponent(const Component& component,
                                                             int group) {
    const SchematicComponentId link = LinkOf(component.id);
    const auto slot = kernel_.GetSchematicComponentElement(link, group);
    if (!slot) return std::nullopt;
    // Element number `group` of the component's link holds the gate's number; 0 means that it has
    // none yet.
    if (slot->a != 0) return SchematicComponentId(slot->a);

    const auto gate = CreateGate();
    if (!gate) return std::nullopt;
    kernel_.SetSchematicDevice(*gate, component.device, group);
    // Written in both directions. For group 2 of component 7 the gate gets a = 7 and b = 2, and
    // the component's element 2 gets the gate's number, so the next pin of this group finds the
    // same gate.
    kernel_.AddSchematicComponentElement(*gate, {.a = component.id.number(), .b = group});
    kernel_.SetSchematicElement(link, group, {.a = gate->number()});
    return gate;
  }

  std::optional<SchematicComponentId> CreateGate() {
    const auto number = kernel_.FreeSchematicNumber(kNewGatePrefix, last_number_);
    if (!number) return std::nullopt;
    // The next search starts here rather than at 1, which spares it the names already tried. This
    // is why one finder serves all nets.
    last_number_ = *number;
    return kernel_.CreateSchematicComponent(std::string(kNewGatePrefix) + std::to_string(*number));
  }

  Kernel& kernel_;
  int last_number_ = 1;  // All below it are taken.
};

}  // namespace

std::vector<SchematicNet> AssignGates(Kernel& kernel) {
  GateFinder finder(kernel);
  std::vector<SchematicNet> nets;
  for (const Net& net : kernel.Nets(WithoutBits(kNetBus))) {
    // A net is listed even if none of its pins belongs to a gate.
    SchematicNet& listed = nets.emplace_back(SchematicNet{.name = net.name});
    for (const NetNode& node : kernel.NetNodes(net.id)) {
      if (const auto pin = finder.GatePinOf(node.pin)) listed.pins.push_back(*pin);
    }
  }
  return nets;
}

std::optional<SchematicElement> BoardLinkOf(Kernel& kernel, SchematicComponentId gate) {
  const auto link = kernel.GetSchematicComponentElement(gate, 1);
  // Numbers start at 1, so a zero in either field means that the tie is incomplete.
  return link && link->a != 0 && link->b != 0 ? link : std::nullopt;
}

std::vector<std::string> DropUnlinkedSchematicComponents(Kernel& kernel) {
  kernel.SetAllSchematicFlags(SetBits(kGateAnnotated));
  kernel.SetAllNetFlags(SetBits(kNetNamed));

  std::vector<std::string> dropped;
  for (const SchematicComponent& gate : kernel.Gates()) {
    if (BoardLinkOf(kernel, gate.id)) continue;
    // The name has to be copied before the component is deleted.
    dropped.push_back(CutAtBlank(gate.name));
    kernel.DeleteSchematicComponent(gate.id);
  }
  return dropped;
}

}  // namespace etchwork::exchange
