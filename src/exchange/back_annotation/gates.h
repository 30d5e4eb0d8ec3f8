// Brings the schematic components, which stand for the gates of the board's components, into line
// with the nets of the board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::exchange {

// A pin as the schematic knows it.
struct GatePin {
  SchematicComponentId gate;
  int number = 0;  // Within the gate.
};

struct SchematicNet {
  std::string name;
  std::vector<GatePin> pins;
};

// Every net but the buses, with those of its pins that belong to a gate: supply pins do not. A gate
// that has no schematic component yet gets one, named "L" and a number.
std::vector<SchematicNet> AssignGates(Kernel& kernel);

// What ties a gate to the board, if it is tied.
std::optional<SchematicElement> BoardLinkOf(Kernel& kernel, SchematicComponentId gate);

// Gives the names of those that it deleted.
std::vector<std::string> DropUnlinkedSchematicComponents(Kernel& kernel);

}  // namespace etchwork::exchange
