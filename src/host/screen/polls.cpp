/*
 * Turns what the input queue took into the event a polling program gets. On the graphics screen a
 * click is first served by the menus, and the event is then built from their state and the
 * constrained cursor. On the text screen a mouse move, click or key first updates the current hot
 * field, which is then reported.
 */
#include "host/screen/polls.h"

#include <cstdlib>

#include "host/screen/view.h"

namespace etchwork::host {
namespace {

// The square constraint works only with a grid. With its anchor at (100, 100) and a snapped cursor
// of (200, 150), the x distance is larger, so the result is (200, 100). Equal distances also keep
// the anchor's y.
Point ConstrainedCursor(Point cursor, const PollMode& mode) {
  if (!mode.grid) return cursor;

  const Point snapped = Snapped(cursor, *mode.grid);
  if (!mode.square) return snapped;

  const Point away = snapped - *mode.square;
  return std::abs(away.x) < std::abs(away.y) ? Point{mode.square->x, snapped.y}
                                             : Point{snapped.x, mode.square->y};
}

// Gives the item of the current menu that the program is to hear of, if any.
std::optional<int> ServeClick(Button button, const Pointer& pointer, Menus& menus,
                              bool menus_work) {
  if (button == Button::kRight) {
    if (menus_work) menus.ToggleViewMenu();
    return std::nullopt;
  }
  // Such a click confirms the item already selected, or 0 if there is no current menu. Elsewhere
  // only an item that can be picked is reported.
  if (pointer.in_view || !menus_work) {
    const Menu* menu = menus.set().Find(menus.current());
    return menu ? menu->selected : 0;
  }
  return pointer.on_item && menus.Pick(*pointer.on_item) ? pointer.on_item : std::nullopt;
}

bool IsArrow(Key key) {
  return key == kUpArrow || key == kDownArrow || key == kLeftArrow || key == kRightArrow;
}

// True when the key picks the current field.
bool ServeKey(Key key, InputQueue& input, HotFields& fields) {
  const bool picks = key.character == kEnter;
  // A key that is not used here stays in the queue for the program to read.
  if (!fields.Current() || !(picks || IsArrow(key))) return false;

  input.DropUnreadKey();
  fields.Step(key);
  return picks;
}

}  // namespace

PolledEvent PollEvent(InputQueue& input, Menus& menus, const PollMode& mode) {
  const auto taken = input.Poll(mode.menus ? Waiting::kForEvent : Waiting::kForViewClick);
  const auto item =
      taken.click ? ServeClick(*taken.click, input.pointer(), menus, mode.menus) : std::nullopt;

  Event event{.ready = item.has_value(),
              .menu = menus.current(),
              .item = item.value_or(0),
              .at = ConstrainedCursor(input.cursor(), mode)};
  if (const MenuEntry* entry = menus.set().Find(event.Picked())) event.value = entry->value;
  // A right click yields no ready event, yet it still counts as an act of the user.
  return {event, taken.click || taken.key};
}

HotFieldEvent PollHotField(InputQueue& input, HotFields& fields, const TextScreen& screen) {
  const auto taken = input.Poll(Waiting::kForHotField);
  const bool clicked = taken.click == Button::kLeft;
  const auto& cell = input.pointer().on_text;
  // The field under the mouse is looked up only on a move or click, so a resting mouse doesn't
  // undo a step made with the arrow keys.
  const bool on_field = (taken.moved || clicked) && cell && fields.PointAt(*cell);
  // A key outranks a click taken in the same poll.
  const bool picked = taken.key ? ServeKey(*taken.key, input, fields) : clicked && on_field;

  const HotField* field = fields.Current();
  if (!field) return {.at = {0, 0}, .second = {0, 0}};
  return {.picked = picked,
          .id = field->id,
          .at = field->at,
          .second = field->second.value_or(field->at),
          .text = picked ? screen.TextAt(field->at, field->length) : ""};
}

}  // namespace etchwork::host
