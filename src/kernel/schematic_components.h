// Schematic components tie the board to its schematic. One with a positive id is a gate, a symbol
// of the schematic. One with a negative id is a link: the list of the gates of a board component.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/binding.h"
#include "kernel/walk.h"

namespace etchwork {

constexpr SchematicComponentId LinkOf(ComponentId component) {
  return SchematicComponentId(-component.number());
}

struct SchematicComponent {
  SchematicComponentId id;
  std::string name;  // Not padded.
  int flags = 0;
  DeviceId device;  // -n - 1 for the gate of supply n.
  int number = 0;   // A gate's group in the device; for a link, how many groups there are.
  int element_count = 0;
};

// A gate has one: a is its board component and b its group there. A link has one for each group:
// a is the gate that fills it.
struct SchematicElement {
  int flags = 0;
  int a = 0;
  int b = 0;

  bool operator==(const SchematicElement&) const = default;
};

// Walks and searches by name see gates only.
class SchematicComponentCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  std::optional<SchematicComponentId> CreateSchematicComponent(std::string_view name,
                                                               SchematicComponentId id = {});

  // Clears the elements on the other side that point back at it.
  bool DeleteSchematicComponent(SchematicComponentId id);
  bool SetSchematicDevice(SchematicComponentId id, DeviceId device, int number);
  bool SetSchematicComponentFlags(SchematicComponentId id, FlagChange change);
  void SetAllSchematicFlags(FlagChange change);

  std::optional<SchematicComponent> GetSchematicComponent(SchematicComponentId id);
  std::optional<SchematicComponent> FindSchematicComponent(std::string_view name);
  std::optional<SchematicComponent> NextSchematicComponentId(SchematicComponentId after);
  Walk<SchematicComponent> Gates();
  std::optional<int> FreeSchematicNumber(std::string_view prefix, int start);

  // Adding to the missing link of an existing component makes the link.
  bool AddSchematicComponentElement(SchematicComponentId id, const SchematicElement& element,
                                    int position = kAppend);
  bool SetSchematicElement(SchematicComponentId id, int position, const SchematicElement& element);
  std::optional<SchematicElement> GetSchematicComponentElement(SchematicComponentId id,
                                                               int position);
};

}  // namespace etchwork
