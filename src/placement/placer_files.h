// The two binary files that carry the setup: a layout's ".PLC" file, and the hand-over file of the
// automatic placers. Neither has a header; each is known by its length.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "placement/flag_table.h"
#include "placement/setup.h"

namespace etchwork::placement {

inline constexpr std::string_view kSetupExtension = ".PLC";
inline constexpr std::string_view kHandOverFile = "Placer.PLD";

struct HandOver {
  ComponentFlagTable flags;
  std::vector<Box> zones;
  GridSetup setup;
};

std::string PackSetup(const PlacerSetup& setup);
std::string PackHandOver(const HandOver& hand_over);

// Nothing for a wrong length, a count or a snap step out of range, or a name without an end.
std::optional<PlacerSetup> UnpackSetup(std::string_view bytes);
std::optional<HandOver> UnpackHandOver(std::string_view bytes);

}  // namespace etchwork::placement
