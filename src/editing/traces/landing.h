// What a trace point would be fastened to at a place: a via, a pin, another trace, or nothing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kernel/kernel.h"

namespace etchwork::editing::traces {

struct Landing {
  Anchor anchor;
  Point at;
  NetId net;         // Of what was found there.
  TraceId crossed;   // The trace on one of whose segments it lies, between two points.
  std::string name;  // "VIA", or the component and its pin.
};

// Held points and their segments are not found, and neither are the vias in `moving`.
Landing ClassifyPlace(Kernel& kernel, const PickWindow& window, LayerFilter layer,
                      std::span<const ViaId> moving = {});

// Whether it lies on copper of a net other than this one.
inline bool IsForeign(const Landing& landing, NetId net) {
  return landing.net && landing.net != net;
}

bool HasPadOn(Kernel& kernel, PinId pin, Layer layer);
inline constexpr std::string_view kNoPadOnLayer = "Pad undf. on this side !";
inline constexpr std::string_view kInterconnection = "Interconnection !";

NetId NetOfTrace(Kernel& kernel, TraceId trace);
NetId NetOfVia(Kernel& kernel, ViaId via);

}  // namespace etchwork::editing::traces
