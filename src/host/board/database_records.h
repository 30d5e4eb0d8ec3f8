// The body of a database file: the objects of all stores in flat lists, and how each is laid out.
#pragma once

#include <vector>

#include "host/board/archive.h"
#include "host/board/database.h"
#include "host/board/slot_store.h"

namespace etchwork::host {

// For the records that do not know their own id.
template <typename Key, typename Record>
struct Keyed {
  Key id;
  Record record;
};

struct DatabaseRecords {
  std::vector<Page> pages;
  std::vector<Keyed<SymbolId, StoredSymbol>> symbols;
  std::vector<Keyed<DeviceId, StoredDevice>> devices;
  std::vector<StoredComponent> components;  // Oldest first.
  std::vector<Keyed<SchematicComponentId, StoredSchematicComponent>> schematic_components;
  std::vector<FreeText> texts;
  std::vector<StoredNet> nets;  // Oldest first.
  std::vector<StoredTrace> traces;
  std::vector<Via> vias;
  PadSizes via_defaults;
  std::vector<Keyed<SlotId, DataSlot>> slots;
};

// Any change to the layout needs a new version of the file.
void Describe(Archive& archive, DatabaseRecords& records);

}  // namespace etchwork::host
