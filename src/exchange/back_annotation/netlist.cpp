/*
 * Builds the whole netlist as one string, which the caller writes to disk. One pass over the gates
 * fills the COMPONENTS and VALUES sections, and the nets become nested sections within NODES.
 * Names are cut at their first blank. The nets must come from the same state of the kernel,
 * because gates are looked up again by their ids.
 */
#include "exchange/back_annotation/netlist.h"

#include "platform/text.h"
#include "platform/text_reader.h"

namespace etchwork::exchange {
namespace {

constexpr char kNone[] = "NONE";

std::string Line(const std::string& text) { return text + kLineEnd; }

std::string Section(const std::string& title, const std::string& lines) {
  return Line("(" + title) + lines + Line(")");
}

// Collected side by side, because each gate adds to two sections that stand one after the other in
// the file.
struct GateLines {
  std::string components;
  std::string values;
};

void AddGate(Kernel& kernel, const SchematicComponent& gate, GateLines& lines) {
  const std::string head = CutAtBlank(gate.name) + ",";
  const auto link = BoardLinkOf(kernel, gate.id);
  // Still listed, as "L5,NONE", but without a line among the values.
  if (!link) {
    lines.components += Line(head + kNone);
    return;
  }
  const auto component = kernel.GetComponent(ComponentId(link->a));
  if (!component) return;

  if (const auto device = kernel.GetDevice(gate.device)) {
    // Gate L5, being group 2 of component U3 with device 7400, gives "L5,7400,2,U3".
    lines.components += Line(head + CutAtBlank(device->name) + "," + std::to_string(link->b) + "," +
                             CutAtBlank(component->name));
  }
  const std::string value = kernel.ComponentValueText(component->id);
  lines.values += Line(head + (value.empty() ? kNone : value));
}

std::string NetLines(Kernel& kernel, const SchematicNet& net) {
  // A net without a name or without gate pins gives no section at all.
  if (net.name.empty() || net.pins.empty()) return "";
  std::string lines;
  for (const GatePin& pin : net.pins) {
    const auto gate = kernel.GetSchematicComponent(pin.gate);
    if (gate) lines += Line(CutAtBlank(gate->name) + "," + std::to_string(pin.number));
  }
  return Section(CutAtBlank(net.name), lines);
}

}  // namespace

std::string NetlistText(Kernel& kernel, const std::string& board_name,
                        const std::vector<std::string>& dropped,
                        const std::vector<SchematicNet>& nets) {
  GateLines gates;
  // These are no longer in the kernel, so the loop over its gates cannot find them.
  for (const std::string& name : dropped) gates.components += Line(name + "," + kNone);
  for (const SchematicComponent& gate : kernel.Gates()) {
    // Gates without a device are left out altogether.
    if (gate.device.number() > 0) AddGate(kernel, gate, gates);
  }

  std::string nodes;
  for (const SchematicNet& net : nets) nodes += NetLines(kernel, net);

  return Line("(PATH," + board_name + "()") + Section("COMPONENTS", gates.components) +
         Section("VALUES", gates.values) + Section("NODES", nodes) + Line(")," + board_name);
}

}  // namespace etchwork::exchange
