// The cursor in the middle of a command: polls that keep the view menu and the distance read-out
// working, and the loops that wait for a click while something follows the cursor.
#pragma once

#include <functional>
#include <optional>

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library {

// "Set point", with a way to the view menu and none back.
inline constexpr int kPlaceMenu = 57;

// Serves the zoom keys and the view menu, whose events it leaves not ready.
void ViewWhilePicking(SymbolEditor& editor, Event& event);

// One poll, followed by ViewWhilePicking and the read-out. The cursor is snapped to the grid and
// kept inside the usable area; PickRubber can also keep it level or plumb with `base`.
Event PickPoint(SymbolEditor& editor);
Event PickRubber(SymbolEditor& editor, Point base, bool square);

// Waits for a click, which is not snapped, in whatever menu is current. Nothing after F10;
// `on_key` gets the other function keys.
std::optional<Point> WaitForClick(SymbolEditor& editor, const std::function<void()>& draw = {},
                                  const std::function<void(FunctionKey)>& on_key = {});

// What goes on while a point is being chosen. Every member may be left out.
struct Tracking {
  // At every poll, the click included: brings the data into line with the cursor.
  std::function<void(Point)> follow;

  // At the polls in between: the rubber bands.
  std::function<void(Point)> draw;

  std::function<void()> on_f9;
  std::function<bool(Point)> accepts;  // A click that it refuses is ignored.

  // CP1, if it is set, stands for the cursor; the click then clears the control points.
  bool control_point_overrides = false;
};

// Shows the place menu until a point is clicked. Nothing after F10.
std::optional<Point> TrackCursor(SymbolEditor& editor, const Tracking& tracking);

// The element as it would be with the cursor there; nothing where there is no such shape.
using Reshaping = std::function<std::optional<SymbolElement>(Point cursor)>;

// Lets an element of the symbol follow the cursor, as far as it stays in range, and gives it as it
// was put down. F9 turns a text. After F10 it is as it was before, and nothing is given.
std::optional<SymbolElement> DragElement(SymbolEditor& editor, const SymbolElement& element,
                                         const Reshaping& reshape);

// The same for moving an element that was only just added, which F10 deletes.
bool PlaceNewElement(SymbolEditor& editor, int index);

}  // namespace etchwork::library
