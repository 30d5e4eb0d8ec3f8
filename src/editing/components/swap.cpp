// Exchanging the places of two components, or the nets and traces of two pins or two gates.

#include <vector>

#include "editing/components/commands.h"
#include "modules/integrity.h"

namespace etchwork::editing::components {
namespace {

constexpr Point kMarkerReach{5, 5};  // Pixels.

// A group of a component's device.
struct Gate {
  ComponentId component;
  DeviceId device;
  int group = 0;
  // In the order the kernel lists the device's pins. ExchangeGates pairs the pins of two gates by
  // their place here.
  std::vector<PinId> pins;

  // Compares the pins as well, though two picks within one gate give equal values throughout.
  // PickSecondGate uses this to tell that the same gate was picked again.
  bool operator==(const Gate&) const = default;
};

// The net entries and the points anchored on the pins change over together. With one done alone,
// traces would end on a pin that belongs to another net.
void ExchangePins(Kernel& kernel, PinId first, PinId second) {
  kernel.SwapNetPins(first, second);
  kernel.SwapPointTargets(Anchor::On(first), Anchor::On(second));
  NoteBoardChanged(kernel);
}

// Asks until another pin than the first is picked.
std::optional<Pick> PickSecondPin(ComponentEditor& editor, const Pick& first) {
  const auto mark = [&] { editor.kernel.DrawMarkerBox(first.at, kMarkerReach); };
  for (;;) {
    auto second = editor.AwaitPick("SELECT NEXT PIN", mark);
    // An abandoned pick also ends the loop and is passed on as empty, so callers must test for it.
    if (!second || second->pin != first.pin) return second;
  }
}

// The user is told when it is not one.
std::optional<FoundPin> SwappablePin(ComponentEditor& editor, const Pick& pick) {
  const auto found = editor.kernel.GetPinGate(pick.component.device, pick.pin.number);
  // The pin must both lie in a gate and have a swap level that allows swapping.
  if (found && found->pin.swap_level != kNotSwappable) return found;
  editor.dialogue.AlertMessage("PIN UNSWAPABLE");
  return std::nullopt;
}

// Likewise when the pin is in no gate.
std::optional<Gate> GateAt(ComponentEditor& editor, const Pick& pick) {
  const auto found = editor.kernel.GetPinGate(pick.component.device, pick.pin.number);
  if (!found) {
    editor.dialogue.AlertMessage("GROUP NOT FOUND");
    return std::nullopt;
  }

  Gate gate{pick.component.id, pick.component.device, found->element};
  for (const DevicePin& pin : editor.kernel.DevicePins(gate.device, gate.group)) {
    // The device describes its pins by pad; joined with the component, that gives the pin on the
    // board.
    gate.pins.push_back({gate.component, pin.pad});
  }
  return gate;
}

void DrawGate(Kernel& kernel, const Gate& gate) {
  std::optional<Point> previous;
  for (const PinId pin : gate.pins) {
    const auto pad = kernel.GetComponentPin(pin);
    // A pin without a pad gets no marker, and the line runs on from the last one that was found.
    if (!pad) continue;
    kernel.DrawMarkerBox(pad->at, kMarkerReach);
    if (previous) kernel.DrawLine(*previous, pad->at);
    previous = pad->at;
  }
}

std::optional<Gate> PickSecondGate(ComponentEditor& editor, const Gate& first) {
  const auto show = [&] { DrawGate(editor.kernel, first); };
  while (const auto pick = editor.AwaitPick("SELECT NEXT GROUP", show)) {
    auto second = GateAt(editor, *pick);
    // Both a pin in no gate and a pin of the first gate lead to another request; giving up the
    // pick ends the loop.
    if (second && second != first) return second;
  }
  return std::nullopt;
}

// Says which schematic component fills the gate.
SchematicElement LinkElementOf(Kernel& kernel, const Gate& gate) {
  return kernel.GetSchematicComponentElement(LinkOf(gate.component), gate.group)
      .value_or(SchematicElement{});
}

// The link is kept at both ends: the gate's entry names the schematic component, and that
// component's entry 1 names the gate. Writing one without the other would leave them in
// disagreement.
void Relink(Kernel& kernel, const Gate& gate, const SchematicElement& element) {
  kernel.SetSchematicElement(LinkOf(gate.component), gate.group, element);
  kernel.SetSchematicElement(SchematicComponentId(element.a), 1,
                             {.a = gate.component.number(), .b = gate.group});
}

void ExchangeGates(Kernel& kernel, const Gate& first, const Gate& second) {
  // The first gate's count drives the loop and also indexes the second gate's pins, so the second
  // must have at least as many, in matching order.
  for (std::size_t entry = 0; entry < first.pins.size(); ++entry) {
    ExchangePins(kernel, first.pins[entry], second.pins[entry]);
  }
  // Read before the first Relink, which overwrites this entry; read later, it would give the
  // second gate's element back.
  const SchematicElement first_element = LinkElementOf(kernel, first);
  Relink(kernel, first, LinkElementOf(kernel, second));
  Relink(kernel, second, first_element);
}

}  // namespace

void SwapComponents(ComponentEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto first = editor.PickAt(cursor);
  if (!first) return;

  const ComponentId first_id = first->component.id;
  const auto light = [&] { kernel.RedrawComponent(first_id); };
  while (const auto second = editor.AwaitPick("SELECT NEXT COMPONENT", light)) {
    const ComponentId second_id = second->component.id;
    // Picking the first component again is ignored, and the request is repeated.
    if (second_id == first_id) continue;

    // Saved before the move, after which the old origin could no longer be read. Only origins are
    // passed on, so the swap hands over neither rotation nor side.
    const Point first_origin = kernel.GetComponentPlacement(first_id)->origin;
    kernel.MoveComponent(first_id, kernel.GetComponentPlacement(second_id)->origin);
    kernel.MoveComponent(second_id, first_origin);
    return editor.Complete();
  }
}

void SwapLikePins(ComponentEditor& editor, Point cursor) {
  const auto first = editor.PickAt(cursor);
  const auto first_role = first ? SwappablePin(editor, *first) : std::nullopt;
  if (!first_role) return;

  while (const auto second = PickSecondPin(editor, *first)) {
    const auto second_role = SwappablePin(editor, *second);
    // A pin that can't be swapped gets another try, whereas a swappable pin that does not match
    // the first ends the command below.
    if (!second_role) continue;

    // Pins are alike when they are in the same gate of the same component and share a swap level.
    const bool alike = first->component.id == second->component.id &&
                       first_role->element == second_role->element &&
                       first_role->pin.swap_level == second_role->pin.swap_level;
    if (!alike) return editor.dialogue.AlertMessage("CAN'T SWAP SELECTED PINS");
    ExchangePins(editor.kernel, first->pin, second->pin);
    return editor.Complete();
  }
}

// Makes no test of gate, swap level or component, so pins of two different components can be
// exchanged too.
void SwapAnyPins(ComponentEditor& editor, Point cursor) {
  const auto first = editor.PickAt(cursor);
  const auto second = first ? PickSecondPin(editor, *first) : std::nullopt;
  if (!second) return;
  ExchangePins(editor.kernel, first->pin, second->pin);
  editor.Complete();
}

void SwapGates(ComponentEditor& editor, Point cursor) {
  const auto pick = editor.PickAt(cursor);
  const auto first = pick ? GateAt(editor, *pick) : std::nullopt;
  const auto second = first ? PickSecondGate(editor, *first) : std::nullopt;
  if (!second) return;

  // The gates may be on different components, as long as these have the same device. The group
  // test takes a single device, so the devices are compared first.
  if (first->device != second->device ||
      !editor.kernel.CanSwapGroups(first->device, first->group, second->group)) {
    return editor.dialogue.AlertMessage("CAN'T SWAP SELECTED GROUPS");
  }
  ExchangeGates(editor.kernel, *first, *second);
  editor.Complete();
}

}  // namespace etchwork::editing::components
