/*
 * Works out a component's pins on demand from the pads of its symbol and its own placement.
 * Nothing is stored here, so a moved component or an edited symbol shows at the next call. Pin
 * numbers are pad numbers, counted from 1.
 */
#include "host/board/pins.h"

#include "host/board/numbered_list.h"

namespace etchwork::host {

std::span<const StoredPad> PadsOf(const SymbolStore& symbols, const StoredComponent& component) {
  const StoredSymbol* symbol = symbols.Find(component.symbol);
  if (!symbol) return {};
  // The span points into the symbol's own list, so it must not be kept across a change to those
  // pads.
  return symbol->pads;
}

PadRecord PlacedPad(const StoredPad& pad, int number, const Placement& placement) {
  const Point at = placement.Place(pad.at);
  if (placement.mirrored) return {number, at, pad.sizes.Mirrored(), MirroredShape(pad.shape)};
  return {number, at, pad.sizes, pad.shape};
}

std::optional<PadRecord> FindPin(const SymbolStore& symbols, const ComponentStore& components,
                                 PinId pin) {
  const StoredComponent* component = components.Find(pin.component);
  if (!component) return std::nullopt;

  const std::span<const StoredPad> pads = PadsOf(symbols, *component);
  const StoredPad* pad = Numbered(pads, pin.number);
  if (!pad) return std::nullopt;
  return PlacedPad(*pad, pin.number, component->placement);
}

std::optional<Point> PinPosition(const SymbolStore& symbols, const ComponentStore& components,
                                 PinId pin) {
  const std::optional<PadRecord> found = FindPin(symbols, components, pin);
  return found ? std::optional(found->at) : std::nullopt;
}

Box PadSquare(Point centre, const PadSizes& sizes) {
  // Half the size is rounded up so that the square never falls short: 25 reaches 13 each way, 24
  // reaches 12.
  return Box{centre, centre}.Grown((sizes.Largest() + 1) / 2);
}

std::optional<FoundPinCentre> NextPinCentreIn(const Box& window, const SymbolStore& symbols,
                                              const ComponentStore& components,
                                              const StoredComponent* component, int first_pin) {
  // The given first pin applies to the starting component only; later ones begin at pin 1. To
  // continue a search, pass the found component and its number plus one, which moves on to the
  // next component after the last pin.
  for (; component; component = components.AfterOnPage(*component), first_pin = 1) {
    const std::span<const StoredPad> pads = PadsOf(symbols, *component);
    for (int number = std::max(first_pin, 1); number <= std::ssize(pads); ++number) {
      const Point at = component->placement.Place(pads[number - 1].at);
      if (window.Contains(at)) return FoundPinCentre{component, number, at};
    }
  }
  return std::nullopt;
}

}  // namespace etchwork::host
