// The layout wirelist (".WRL"): what the schematic says that the board is to have.
//
//   (COMPONENTS
//   IC1,74HC00,B,G7       name, reference, gate, schematic component
//   H1,*HOLE125
//   )
//   (VALUES
//   R1,4K7
//   )
//   (NODES
//   (D0.0.DATA            a net, here number 0 of the bus DATA
//   IC1,4                 component, pin
//   )
//   )
//   )
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text_reader.h"

namespace etchwork::exchange::wirelist {

inline constexpr char kWirelistExtension[] = ".WRL";

struct ComponentLine {
  enum class Kind { kDevice, kBareSymbol, kSupplyGroup, kDeleted };

  std::string name;
  Kind kind = Kind::kDevice;
  std::string type_name;  // Of the device or the symbol.
  int supply = 0;
  int gate = 0;  // 0 when it names none.
  std::string schematic_name;
};

struct ValueLine {
  std::string component;
  std::string value;
};

struct NodeLine {
  std::string component;
  int pin = 0;
  std::string text;  // As in the file.
};

struct NetEntry {
  std::string name;
  std::string bus;  // Empty when it is in none.
  int number = 0;   // Within the bus.
  std::vector<NodeLine> nodes;
};

struct Wirelist {
  std::vector<ComponentLine> components;
  std::vector<ValueLine> values;
  std::optional<std::vector<NetEntry>> nets;  // Without that section the board's nets stand.
  std::vector<std::string> bad_lines;         // Passed over for their syntax.
};

// Nothing when the file ends before its closing bracket.
std::optional<Wirelist> ReadWirelist(TextReader& file);

}  // namespace etchwork::exchange::wirelist
