// A device as plain data: what the kernel holds, the drawing shows and the listing tells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/devices.h"

namespace etchwork::library::tanfel {

inline constexpr char kNoSuchDevice[] = "No such device";
inline constexpr char kNoLayoutReference[] = "No layout reference data in device";
inline constexpr char kGroupMissing[] = "Less groups then expected";

struct Description {
  struct Element {
    std::string symbol;
    std::string label;
    std::vector<DevicePin> pins;
  };

  std::string name;  // Not padded.
  std::string prefix;
  std::optional<Element> reference;  // The footprint, with the supply pins.
  int group_count = 0;
  std::vector<Element> groups;  // Fewer than that when one could not be read.
};

std::optional<Description> ReadDescription(DeviceCalls& kernel, DeviceId device);

// Makes a new device of that id. False when there is no room.
[[nodiscard]] bool WriteDescription(DeviceCalls& kernel, DeviceId device,
                                    const Description& description);

std::vector<std::string> ListingLines(const std::optional<Description>& description);

}  // namespace etchwork::library::tanfel
