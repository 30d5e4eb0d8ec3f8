// The pins of components: the pads of their symbols, as the board sees them.
#pragma once

#include <optional>
#include <span>

#include "host/board/component_store.h"
#include "host/board/symbol_store.h"

namespace etchwork::host {

// None when the component's symbol does not exist.
std::span<const StoredPad> PadsOf(const SymbolStore& symbols, const StoredComponent& component);

// Moved to its place; when mirrored, with the sizes and shapes of the two sides exchanged.
PadRecord PlacedPad(const StoredPad& pad, int number, const Placement& placement);

// Nothing when the component, its symbol or that pad is absent.
std::optional<PadRecord> FindPin(const SymbolStore& symbols, const ComponentStore& components,
                                 PinId pin);
std::optional<Point> PinPosition(const SymbolStore& symbols, const ComponentStore& components,
                                 PinId pin);

// The square that holds the pad on every layer, and its hole.
Box PadSquare(Point centre, const PadSizes& sizes);

struct FoundPinCentre {
  const StoredComponent* component = nullptr;
  int number = 0;
  Point at;
};

// The first pin whose centre lies in the window: from that pin of `component` on, and then in the
// later components of its page. A null component is the end of the page.
std::optional<FoundPinCentre> NextPinCentreIn(const Box& window, const SymbolStore& symbols,
                                              const ComponentStore& components,
                                              const StoredComponent* component, int first_pin);

}  // namespace etchwork::host
