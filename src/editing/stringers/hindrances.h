// The pads that want stringers, and the copper around one of them, gathered into a symbol of
// hindrances against which stringers are tried.
#pragma once

#include <optional>

#include "editing/stringers/stringer_router.h"

namespace etchwork::editing::stringers {

// A pin as a stringer sees it.
struct StringerPad {
  PinId pin;
  PadRecord pad;
  Placement placement;
  SymbolId symbol;
  bool drilled = false;
  bool on_other_side = false;  // Of the routing layer.
  bool connected = false;      // A trace reaches it.

  bool WantsStringer() const { return !drilled && !on_other_side && !connected; }
};

// Whether a trace reaches the pin.
bool PadConnected(Kernel& kernel, PinId pin);

std::optional<StringerPad> ReadPad(Kernel& kernel, PinId pin, Layer routing_layer);

// The pad's copper on the routing layer, with the conductors that belong to it.
Box PadOutline(Kernel& kernel, const StringerPad& pad, Layer routing_layer);

// Outward from the middle of the pad's component.
Direction PadDirection(Kernel& kernel, const StringerPad& pad, const Box& outline);

// Around the pad, into a new symbol. Nothing when there is no room; what was gathered stays until
// the next call or DeleteHindrances.
std::optional<SymbolId> CollectHindrances(StringerRouter& router, const StringerPad& pad,
                                          const Box& outline, const StringerLimits& limits);

void DeleteHindrances(Kernel& kernel);

// Whether any gathered copper on a shown layer can touch the box.
bool IsBlocked(Kernel& kernel, SymbolId hindrances, const PickWindow& box);

}  // namespace etchwork::editing::stringers
