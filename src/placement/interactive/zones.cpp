/*
 * Edits the list of zones in the setup and has the display redraw the zone symbol from that list.
 * Each command first tests whether the list is full or empty and complains before it changes
 * anything. The list changes first and the drawing follows, because the symbol is made from the
 * whole list.
 */
#include "placement/interactive/zones.h"

#include <algorithm>

#include "placement/interactive/cursor_grid.h"
#include "placement/interactive/pointing.h"

namespace etchwork::placement {
namespace {

constexpr std::string_view kNoZones = "No zones to delete ... (HIT)";

}  // namespace

void AddZone(Placer& placer, Point cursor) {
  Console& console = placer.console;
  std::vector<Box>& zones = placer.setup.zones;
  // The setup file holds kMostZones slots and its reader refuses a larger count, so a 65th zone
  // would make the saved setup unreadable.
  if (std::ssize(zones) >= kMostZones) return console.Complain("Too many zones ... (HIT)");

  const int grid = CursorGridStep(placer.kernel);
  // Snapping can move the point, so the board test below must look at the snapped corner.
  const Point first_corner = placer.kernel.SnapPoint({}, cursor, grid);
  if (!kBoardArea.Contains(first_corner)) return console.ErrorBeep();

  console.ShowMessage("DEFINE SECOND CORNER OF RECTANGLE");
  const std::optional<Box> zone = DragRectangle(console, first_corner, grid);
  if (!zone) return;
  // With a grid of 50, a zone 50 wide is refused and one 100 wide passes.
  if (zone->Width() <= grid || zone->Height() <= grid) {
    return console.Complain("Illegal zone ... (HIT)");
  }

  zones.push_back(*zone);
  // When the symbol cannot be stored, the new zone is taken off again so that the setup does not
  // keep a zone the user was told had failed.
  if (!placer.display.RedrawZoneSymbol(zones)) {
    zones.pop_back();
    console.Complain("No more room in database ... (HIT)");
  }
}

void DeleteZone(Placer& placer, Point cursor) {
  std::vector<Box>& zones = placer.setup.zones;
  if (zones.empty()) return placer.console.Complain(kNoZones);

  // Where zones overlap, the one that comes first in the list goes. A cursor outside them changes
  // nothing and gives no message.
  const auto zone =
      std::ranges::find_if(zones, [&](const Box& box) { return box.Contains(cursor); });
  if (zone == zones.end()) return;

  zones.erase(zone);
  placer.display.RedrawZoneSymbol(zones);
}

void DeleteAllZones(Placer& placer) {
  if (placer.setup.zones.empty()) return placer.console.Complain(kNoZones);

  placer.setup.zones.clear();
  placer.display.RedrawZoneSymbol({});
}

}  // namespace etchwork::placement
