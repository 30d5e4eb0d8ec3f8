/*
 * Finds where pins, vias and bends lie by looking them up in the stores, and empties the database.
 */
#include "host/board/database.h"

#include "host/board/pins.h"

namespace etchwork::host {

std::optional<Point> Database::PositionOf(PinId pin) const {
  return PinPosition(symbols, components, pin);
}

std::optional<Point> Database::PositionOf(const Anchor& anchor) const {
  if (anchor.IsBend()) return anchor.Position();
  if (anchor.IsPin()) return PositionOf(anchor.Pin());

  const Via* via = vias.Find(anchor.Via());
  return via ? std::optional(via->at) : std::nullopt;
}

// The new value is built in full before it is assigned, so the room and the defaults are still the
// old ones when read.
void Database::Clear() {
  *this = {.symbols = SymbolStore(symbols.room()), .via_defaults = via_defaults};
}

}  // namespace etchwork::host
