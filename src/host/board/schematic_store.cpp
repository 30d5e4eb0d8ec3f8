/*
 * Removes one schematic component, first emptying the elements that point back at it in the
 * components that it points to.
 */
#include "host/board/schematic_store.h"

#include <cstdlib>

namespace etchwork::host {

bool EraseWithBackPointers(SchematicStore& store, SchematicComponentId id) {
  const StoredSchematicComponent* doomed = store.Find(id);
  if (!doomed) return false;

  const bool is_gate = id.number() > 0;
  for (const SchematicElement& pointer : doomed->elements) {
    if (pointer.a <= 0) continue;
    // A gate's elements name components and a link's name gates. Gate 5 with a = 7 leads to the
    // link under -7, whose elements with a = 5 are then cleared but keep their flags.
    StoredSchematicComponent* other =
        store.Find(is_gate ? LinkOf(ComponentId(pointer.a)) : SchematicComponentId(pointer.a));
    if (!other) continue;

    for (SchematicElement& back : other->elements) {
      if (back.a == std::abs(id.number())) back = {.flags = back.flags};
    }
  }
  return store.Erase(id);
}

}  // namespace etchwork::host
