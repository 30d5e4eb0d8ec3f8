/*
 * Runs the loops in which the user chooses a point while zoom keys and the view menu go on
 * working. Each poll here passes through ViewWhilePicking, which uses up the view menu's events
 * before a loop can take them for clicks. TrackCursor reports each position to its caller's
 * functions; DragElement uses them to write trial shapes into the symbol itself, and
 * PlaceNewElement adds the removal of an element that was never put down.
 */
#include "library/symbol_core/pointing.h"

#include "library/symbol_core/adding.h"
#include "library/symbol_core/element_geometry.h"

namespace etchwork::library {
namespace {

// An element without a class is left out of the scene, so that only its rubber band shows.
constexpr int kClassAndMark = kAllElements | kMarkedElement;

Event PollWhilePicking(SymbolEditor& editor, const PollMode& mode) {
  Event event = editor.kernel.PollEvent(mode);
  // Clamped first, so that the zoom and the read-out work from a place inside the usable area.
  event.at = NearestPoint(kBoardArea, event.at);
  ViewWhilePicking(editor, event);
  editor.read_out.ShowDistance(event, editor.unit);
  return event;
}

std::optional<Point> TrackUntilClick(SymbolEditor& editor, const Tracking& tracking) {
  const bool fixed = tracking.control_point_overrides && editor.control_points.first;
  const Point control_point = editor.control_points.first.value_or(Point{});
  for (;;) {
    const Event event = PickPoint(editor);
    const FunctionKey key = editor.kernel.TakeFunctionKey();
    if (key == kF10) return std::nullopt;
    if (key == kF9 && tracking.on_f9) tracking.on_f9();

    const Point at = fixed ? control_point : event.at;
    // Called before the click is tested, so the data already matches the point that is returned.
    if (tracking.follow) tracking.follow(at);
    if (event.ready && (!tracking.accepts || tracking.accepts(at))) {
      // A click uses up the control points; F10 has returned earlier and leaves them set.
      if (fixed) editor.control_points.Clear();
      return at;
    }
    editor.kernel.Redraw(Pen::kOverlay);
    if (tracking.draw) tracking.draw(at);
  }
}

}  // namespace

void ViewWhilePicking(SymbolEditor& editor, Event& event) {
  editor.view.KeyZoom(event.at);
  if (event.menu != editor.view.menu()) return;

  if (event.ready) editor.view.ViewCommand(event);
  editor.kernel.StartMenuInput();
  editor.kernel.Redraw(Pen::kOverlay);
  // A key pressed in the view menu is dropped here, or the loop that called would take it as its
  // own, F10 even as a cancel.
  editor.kernel.set_function_key(kNoFunctionKey);
  event.ready = false;
}

Event PickPoint(SymbolEditor& editor) { return PickRubber(editor, {}, false); }

Event PickRubber(SymbolEditor& editor, Point base, bool square) {
  PollMode mode{.grid = CurrentGrid(editor.kernel)};
  if (square) mode.square = base;
  return PollWhilePicking(editor, mode);
}

std::optional<Point> WaitForClick(SymbolEditor& editor, const std::function<void()>& draw,
                                  const std::function<void(FunctionKey)>& on_key) {
  editor.kernel.StartMenuInput();
  for (;;) {
    Event event = editor.kernel.PollEvent();
    ViewWhilePicking(editor, event);
    const FunctionKey key = editor.kernel.TakeFunctionKey();
    if (key == kF10) return std::nullopt;
    // Comes before the click is tested, so a key that arrives with a click is still served.
    if (key != kNoFunctionKey && on_key) on_key(key);
    if (event.ready) return event.at;
    if (draw) draw();
  }
}

std::optional<Point> TrackCursor(SymbolEditor& editor, const Tracking& tracking) {
  editor.kernel.OpenMenu(kPlaceMenu);
  editor.kernel.StartMenuInput();
  const auto point = TrackUntilClick(editor, tracking);
  editor.kernel.CloseMenu();
  return point;
}

std::optional<SymbolElement> DragElement(SymbolEditor& editor, const SymbolElement& element,
                                         const Reshaping& reshape) {
  Kernel& kernel = editor.kernel;
  SymbolElement dragged = element;
  int rotation = element.rotation;
  bool out_of_range = false;

  const auto follow = [&](Point cursor) {
    const auto shape = reshape(cursor);
    // A shape out of range is not taken over: the element rests at its last good shape while the
    // usable area is shown. Where there is no shape at all, it rests without that display.
    out_of_range = shape && !IsInRange(*shape);
    if (shape && !out_of_range) dragged = *shape;
    // `reshape` may start from the original element, whose rotation would undo the turns made by
    // F9. The current one is therefore kept apart and put back at each poll.
    dragged.rotation = rotation;
    WriteElement(editor, dragged);
  };
  const auto draw = [&](Point) {
    kernel.DrawSymbolElement(editor.symbol, element.index, kMarkedElement);
    if (out_of_range) editor.ShowUsableArea();
  };
  const auto turn = [&] {
    // Four quarter turns come round again: 3 is followed by 0.
    if (element.kind == ElementKind::kText) rotation = (rotation + 1) % 4;
  };

  kernel.SetElementFlags(editor.symbol, element.index, {kMarkedElement, kClassAndMark});
  const auto end = TrackCursor(
      editor, {.follow = follow, .draw = draw, .on_f9 = turn, .control_point_overrides = true});
  // The trial shapes went into the symbol itself, so giving up means writing the original back.
  if (!end) WriteElement(editor, element);
  kernel.SetElementFlags(editor.symbol, element.index, {element.flags, kClassAndMark});
  editor.RedrawSymbol();
  if (!end) return std::nullopt;
  return dragged;
}

bool PlaceNewElement(SymbolEditor& editor, int index) {
  const auto element = editor.kernel.NextSymbolElement(editor.symbol, index);
  if (!element) return false;

  // The offset counts from the element as first read, not from its last trial place, so moves do
  // not add up. An element at (10, 10) with the cursor at (30, 15) is shifted by (20, 5).
  const auto placed = DragElement(
      editor, *element, [&](Point cursor) { return Shifted(*element, cursor - element->at); });
  if (placed) {
    editor.read_out.reference = placed->at;
  } else {
    editor.kernel.DeleteSymbolElement(editor.symbol, index);
  }
  return placed.has_value();
}

}  // namespace etchwork::library
