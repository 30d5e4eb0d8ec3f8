// Making, refitting and removing components, with all that hangs on them. None of this talks to the
// user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/kernel.h"

namespace etchwork {

// In a reference, which is otherwise the name of a device, this stands before that of a symbol.
inline constexpr char kBareSymbolMark = '*';

// With the number of a supply behind it, the name of that supply's net.
inline constexpr std::string_view kSupplyNetPrefix = "SPL";

// What a component is to be made of.
struct ComponentType {
  std::string symbol_name;
  DeviceId device;

  // A symbol that the database lacks is made as a placeholder, with one pad of these sizes.
  PadSizes placeholder_pad;
};

// Gives the component of that name its symbol, its device and a link with room for the device's
// gates. If there is no such component it is made at `origin`. Nothing when room runs out.
std::optional<ComponentId> CreateOrUpdateComponent(Kernel& kernel, std::string_view name,
                                                   const ComponentType& type, Point origin);

// The same for a component that is there.
[[nodiscard]] bool UpdateComponent(Kernel& kernel, const Component& component,
                                   const ComponentType& type);

// A blank text leaves it without a value.
void SetComponentValueText(Kernel& kernel, ComponentId component, std::string_view text);

// Takes that pin, and those of its component with higher numbers, out of all traces and nets. A
// trace that is left with one point goes, and so does an unnamed net that is left with nothing.
void DetachPinsFrom(Kernel& kernel, PinId first);

// With its link, and with the trace points and nodes on its pins.
void RemoveComponent(Kernel& kernel, ComponentId component);

}  // namespace etchwork
