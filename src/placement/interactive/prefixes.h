// How the prefixes give a component its grid and its rotations.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "placement/flag_table.h"
#include "placement/setup.h"

namespace etchwork::placement {

// For the automatic placers. The last group that has the name itself wins; then the first with the
// longest stem, which must be shorter than the name.
std::optional<int> GroupOfName(std::span<const PrefixSlots> groups, std::string_view name);

// For the snap move. Here the first grid that has the name wins, a stem may be the whole name, and
// grid 0 takes the rest.
int GridOfName(const PlacerSetup& setup, std::string_view name);

// The rotations that give a component the look of its group. `body` is the box of its symbol,
// unturned but mirrored like the component; the first pin is taken to be at the origin.
PlacementMode OrientationCode(const Box& body, bool mirrored, OrientationGroup group);

}  // namespace etchwork::placement
