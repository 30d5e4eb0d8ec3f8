// How the drawing and the listing spell the pins of a device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/devices.h"

namespace etchwork::library::tanfel {

// Whether a schematic shows the pin's number.
enum class PinMark { kInvisible, kVisible };

// A pin of a group.
struct GroupPin {
  int pad = 0;
  int swap_level = kNotSwappable;
  PinMark mark = PinMark::kVisible;

  static GroupPin From(const DevicePin& pin);
  DevicePin AsDevicePin() const;
  bool operator==(const GroupPin&) const = default;
};

// "14:-1(v)", "3: 2(i)". A text without a pad before its colon reads as nothing.
std::string FormatPinText(const GroupPin& pin);
std::optional<GroupPin> ParsePinText(std::string_view text);

// "GN0:SPL0", "VC12:SPL12".
std::string FormatSupplyText(int supply);
int ParseSupplyText(std::string_view text);

}  // namespace etchwork::library::tanfel
