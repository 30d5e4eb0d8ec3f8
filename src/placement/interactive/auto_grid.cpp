/*
 * Turns the settings of one direction into a count and a gap, then into evenly spaced lines.
 * Arrange picks one of three ways to do so, and a refusal is passed on in place of lines.
 */
#include "placement/interactive/auto_grid.h"

namespace etchwork::placement {
namespace {

struct Arrangement {
  int count = 0;
  int gap = 0;
};

using Outcome = std::variant<Arrangement, GridRefusal>;

// Each component takes one gap with it: 4 components of 200 on a board of 1000 leave 200 spare,
// which makes gaps of 50. The product is 64 bits wide because a large count could overflow int.
Arrangement SpreadEvenly(int count, GridRoom room) {
  const std::int64_t spare = room.board - std::int64_t{room.component} * count;
  return {count, static_cast<int>(spare / count)};
}

Outcome WithGap(int gap, GridRoom room) {
  const int pitch = room.component + gap;
  if (pitch <= 0) return GridRefusal::kTooMany;
  if (pitch > room.board) return GridRefusal::kComponentTooBig;
  return Arrangement{room.board / pitch, gap};
}

Outcome WithCount(int count, GridRoom room) {
  if (count <= 0) return GridRefusal::kTooMany;

  const Arrangement spread = SpreadEvenly(count, room);
  if (spread.gap < room.clearance || room.component + spread.gap <= 0) return GridRefusal::kTooMany;
  return spread;
}

Outcome AsManyAsFit(GridRoom room) {
  // Starts from the count that fits with no gap at all. Each component fewer widens the gap, so
  // the first spread that passes holds the most components.
  for (int count = room.board / room.component; count > 0; --count) {
    const Arrangement spread = SpreadEvenly(count, room);
    if (spread.gap > room.clearance) return spread;
  }
  return GridRefusal::kComponentTooBig;
}

Outcome Arrange(const AutoGridAxis& settings, GridRoom room) {
  if (!settings.arrangement_as_setup) return AsManyAsFit(room);
  if (settings.by_clearance) return WithGap(settings.arrangement, room);
  return WithCount(settings.arrangement, room);
}

}  // namespace

std::variant<LineList, GridRefusal> AutoGridLines(const AutoGridAxis& settings, GridRoom room) {
  const Outcome outcome = Arrange(settings, room);
  if (const auto* refusal = std::get_if<GridRefusal>(&outcome)) return *refusal;

  // The middle of the board has a component on it, or a gap.
  const auto [count, gap] = std::get<Arrangement>(outcome);
  // A line is the low edge of a component. With a size of 200 and a gap of 50, an odd count gives
  // -100; an even one gives -225, and the next line at 25 leaves the gap around 0.
  const int centred = count % 2 != 0 ? -room.component / 2 : -room.component - gap / 2;
  return EvenLines(settings.origin_as_setup ? settings.origin : centred, room.component + gap);
}

}  // namespace etchwork::placement
