/*
 * Matches component names against lists of prefixes and works out the rotations that suit an
 * orientation group. A name is looked up whole, then as ever shorter stems followed by a star,
 * down to the star alone, which fits any name. The two lookups differ in which group wins and in
 * the longest stem they try. Nothing is stored here.
 */
#include "placement/interactive/prefixes.h"

#include <algorithm>

#include "platform/text.h"

namespace etchwork::placement {
namespace {

// A blank matches nothing, or a component without a name would fall to a group with an empty slot.
bool Holds(const PrefixSlots& slots, std::string_view prefix) {
  return !IsBlank(prefix) && std::ranges::find(slots, prefix) != slots.end();
}

std::optional<int> FirstHolder(std::span<const PrefixSlots> groups, std::string_view prefix) {
  for (int group = 0; group < std::ssize(groups); ++group) {
    if (Holds(groups[group], prefix)) return group;
  }
  return {};
}

std::optional<int> GroupByStem(std::span<const PrefixSlots> groups, std::string_view name,
                               int longest_stem) {
  // For "R12" and a longest stem of 2 this tries "R1*", "R*" and "*". Length decides before the
  // order of the groups. A longest stem of -1, from an empty name, gives nothing.
  for (int length = longest_stem; length >= 0; --length) {
    if (const auto group = FirstHolder(groups, FirstCharacters(name, length) + "*")) return group;
  }
  return {};
}

OrientationGroup SideOfFirstPin(const Box& body) {
  // A square body counts as lying flat. With the pin at x = 0, a least.x of -50 and a width of 300
  // put the middle at 100, so the pin is on the left.
  if (body.Width() >= body.Height()) {
    return body.least.x + body.Width() / 2 > 0 ? kFirstPinLeft : kFirstPinRight;
  }
  return body.least.y + body.Height() / 2 > 0 ? kFirstPinDown : kFirstPinUp;
}

}  // namespace

std::optional<int> GroupOfName(std::span<const PrefixSlots> groups, std::string_view name) {
  // A name that itself ends in a star would equal a stem entry by its spelling, so it is looked up
  // by stems only.
  if (!name.ends_with('*')) {
    for (auto group = static_cast<int>(groups.size()) - 1; group >= 0; --group) {
      if (Holds(groups[group], name)) return group;
    }
  }
  return GroupByStem(groups, name, static_cast<int>(name.size()) - 1);
}

int GridOfName(const PlacerSetup& setup, std::string_view name) {
  if (const auto grid = FirstHolder(setup.grid_prefixes, name)) return *grid;
  return GroupByStem(setup.grid_prefixes, name, static_cast<int>(name.size())).value_or(0);
}

PlacementMode OrientationCode(const Box& body, bool mirrored, OrientationGroup group) {
  const OrientationGroup side = SideOfFirstPin(body);
  const bool lies_flat = side == kFirstPinLeft || side == kFirstPinRight;

  if (group == kAnyGroup) return PlacementMode::kAnyTurn;
  if (group == kHorizontalGroup || group == kVerticalGroup) {
    const bool as_wanted = lies_flat == (group == kHorizontalGroup);
    // An even number of turns keeps a body lying or standing as it is; an odd one changes it.
    return as_wanted ? PlacementMode::kEvenTurns : PlacementMode::kOddTurns;
  }

  // A component is turned before it is mirrored, so a mirrored one is seen to turn the other way.
  return static_cast<PlacementMode>(Modulo(mirrored ? side - group : group - side, kRotationCount));
}

}  // namespace etchwork::placement
