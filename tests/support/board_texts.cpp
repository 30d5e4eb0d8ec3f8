/*
 * Turns the nets, traces and component links of a kernel into lines of text, in the order in which
 * the kernel lists them. A pin reads the same in nets and traces, as both take it from PinText.
 */
#include "support/board_texts.h"

namespace etchwork {
namespace {

std::string PinText(Kernel& kernel, PinId pin) {
  const auto component = kernel.GetComponent(pin.component);
  return (component ? component->name : "?") + "." + std::to_string(pin.number);
}

// A gate points back if its first element names this component and this group; an empty place
// gives a dash.
std::string GateText(Kernel& kernel, SchematicComponentId id, ComponentId component, int group) {
  if (!id) return "-";
  const bool points_back =
      kernel.GetSchematicComponentElement(id, 1) == SchematicElement{0, component.number(), group};
  return kernel.GetSchematicComponent(id).value_or(SchematicComponent{}).name +
         (points_back ? "" : "?");
}

}  // namespace

std::vector<std::string> NetTexts(Kernel& kernel) {
  std::vector<std::string> texts;
  for (const Net& net : kernel.Nets()) {
    // The reference holds only until the next emplace_back, so each text is finished within its
    // own round.
    std::string& text = texts.emplace_back(net.name + ":");
    for (const NetNode& node : kernel.NetNodes(net.id)) {
      text += " " + PinText(kernel, node.pin) + (node.marks & kNodeConnected ? "*" : "");
    }
  }
  return texts;
}

std::vector<std::string> TraceTexts(Kernel& kernel) {
  std::vector<std::string> texts;
  for (const Trace& trace : kernel.Traces()) {
    std::string& text = texts.emplace_back(kernel.GetNet(trace.net).value_or(Net{}).name + ":");
    for (const StoredPoint& point : kernel.StoredPoints(trace.id)) {
      const Anchor& anchor = point.anchor;
      text += anchor.IsPin() ? " " + PinText(kernel, anchor.Pin()) : anchor.IsVia() ? " via" : " +";
    }
  }
  return texts;
}

std::vector<std::string> LinkTexts(Kernel& kernel) {
  std::vector<std::string> texts;
  for (const Component& component : kernel.Components()) {
    const SchematicComponentId link = LinkOf(component.id);
    if (!kernel.GetSchematicComponent(link)) continue;
    std::string& text = texts.emplace_back(component.name + ":");
    // Groups count from 1 until the kernel has no element; an empty place in between does not end
    // the loop.
    for (int group = 1; const auto gate = kernel.GetSchematicComponentElement(link, group);
         ++group) {
      text += " " + GateText(kernel, SchematicComponentId(gate->a), component.id, group);
    }
  }
  return texts;
}

}  // namespace etchwork
