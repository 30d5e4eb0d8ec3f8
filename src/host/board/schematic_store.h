// The schematic components: gates under positive ids, and under -c the link of component c.
#pragma once

#include <string>
#include <vector>

#include "host/board/named_table.h"
#include "kernel/schematic_components.h"

namespace etchwork::host {

struct StoredSchematicComponent {
  std::string name;  // A BareName.
  int flags = 0;
  DeviceId device;
  int number = 0;
  std::vector<SchematicElement> elements;

  bool operator==(const StoredSchematicComponent&) const = default;
};

using SchematicStore = NamedTable<SchematicComponentId, StoredSchematicComponent>;

// Erases a gate or a link, and clears the elements of the other side that point back at it.
bool EraseWithBackPointers(SchematicStore& store, SchematicComponentId id);

}  // namespace etchwork::host
