/*
 * Runs the clicks and questions that come before a block command. DragBox follows the cursor to
 * the second corner and then calls the `confirm` it was given, which waits for the last click, so
 * the Select functions differ mainly in what they pass there. Both waits run through
 * FollowUntilClick, which feeds a Follower and draws the overlay from poll to poll. For a
 * relocation, a MovingBox holds the transform that keys and cursor build up. Cancelling yields an
 * empty optional.
 */
#include "library/blocks/box_selection.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "library/symbol_core/element_geometry.h"
#include "library/symbol_core/pointing.h"
#include "platform/number_text.h"

namespace etchwork::library::gosten {
namespace {

constexpr int kRelocateMenu = 53;
constexpr int kDeleteMenu = 54;
constexpr int kBoxMenu = 55;

constexpr int kSolid = 0;
constexpr int kDotted = 3;

// Gets the snapped cursor and the function key, if any, of every poll.
using Follower = std::function<void(Point, FunctionKey)>;

// False after F10.
bool FollowUntilClick(SymbolEditor& editor, std::string_view note, const Follower& follow,
                      const std::function<void()>& draw) {
  Kernel& kernel = editor.kernel;
  editor.dialogue.ShowStatusNote(note);
  kernel.StartMenuInput();
  for (;;) {
    Event event = kernel.PollEvent({.grid = CurrentGrid(kernel)});
    ViewWhilePicking(editor, event);
    const FunctionKey key = kernel.TakeFunctionKey();
    if (key == kF10) return false;

    // This comes before the test for the click, so the clicking poll still sets the final position
    // and key. F10 has returned by now and does not reach a follower.
    follow(event.at, key);
    if (event.ready) break;
    kernel.Redraw(Pen::kOverlay);
    draw();
    DrawControlPoints(kernel, editor.control_points);
  }
  editor.Tick();
  return true;
}

// Drags the box open with that menu on show. `confirm` is the wait for the last click.
std::optional<Box> DragBox(SymbolEditor& editor, const Event& command, int menu,
                           const std::function<bool(const Box&)>& confirm,
                           const Follower& also_follow = {}) {
  const Point first = editor.Snapped(command.at);
  if (!kBoardArea.Contains(first)) {
    editor.Beep();
    return std::nullopt;
  }

  Point second = first;
  const auto follow = [&](Point cursor, FunctionKey key) {
    // A cursor off the board leaves the corner at its last good place, so the box stays within the
    // board, as its first corner does.
    if (kBoardArea.Contains(cursor)) second = cursor;
    if (also_follow) also_follow(cursor, key);
  };
  const auto draw = [&] { editor.kernel.DrawBox(first, second - first); };
  const std::string note =
      "Close " + editor.kernel.GetCaption(command.Picked()) + " Items in the Box";

  editor.kernel.OpenMenu(menu);
  const bool confirmed =
      FollowUntilClick(editor, note, follow, draw) && confirm(Box::Spanning(first, second));
  editor.kernel.CloseMenu();
  editor.dialogue.ShowStatusNote("");
  editor.dialogue.ClearMessage();
  if (!confirmed) return std::nullopt;
  return Box::Spanning(first, second);
}

bool ConfirmInPlace(SymbolEditor& editor, const Event& command, const Box& box,
                    const Follower& follow) {
  return FollowUntilClick(editor, "<HIT> to Execute " + editor.kernel.GetCaption(command.Picked()),
                          follow, [&] { editor.kernel.DrawBox(box.least, box.Size()); });
}

// The closed box on its way to a new place.
class MovingBox {
 public:
  MovingBox(SymbolEditor& editor, const Box& box)
      : editor_(editor),
        half_size_(Midpoint({}, box.Size())),
        transform_{.centre = Midpoint(box.least, box.greatest)} {}

  const BlockTransform& transform() const { return transform_; }

  void Follow(Point cursor, FunctionKey key) {
    if (key == kF9) transform_.quarter_turns = (transform_.quarter_turns + 1) % 4;
    if (key == kF7) transform_.mirrors_x = !transform_.mirrors_x;
    if (key == kF8) transform_.mirrors_y = !transform_.mirrors_y;
    if (key == kF6) AskScale();
    transform_.offset = OffsetFor(cursor);
    editor_.dialogue.ShowMessage(Description());
  }

  void Draw() const {
    Kernel& kernel = editor_.kernel;
    const Point centre = transform_.centre + transform_.offset;
    const Point reach = Reach();
    kernel.DrawBox(centre - reach, reach * 2);

    const auto draw_axis = [&](Point half) { kernel.DrawLine(centre - half, centre + half); };
    kernel.SetDrawMode(kDotted);
    if (transform_.mirrors_x) draw_axis({0, reach.y});
    if (transform_.mirrors_y) draw_axis({reach.x, 0});
    kernel.SetDrawMode(kSolid);
  }

 private:
  // Half the width and height of the box as it now stands. Turning and mirroring can make the
  // vector's parts negative, so the signs are dropped: half sizes of 30 and 10 give 10 and 30
  // after one turn.
  Point Reach() const {
    const Point half = transform_.OfVector(half_size_);
    return {std::abs(half.x), std::abs(half.y)};
  }

  Point OffsetFor(Point cursor) const {
    const ControlPoints& points = editor_.control_points;
    // The wanted centre is the one at which the transform puts CP1 on CP2. With the centre at
    // (100, 100), CP1 at (110, 100), CP2 at (300, 200) and no turn, mirror or scale, that is (290,
    // 200), an offset of (190, 100).
    const Point wanted =
        points.HasTwo() ? *points.second - transform_.OfVector(*points.first - transform_.centre)
                        : cursor;
    // The centre has to keep the box's reach away from the edges: a reach of 20 by 10 holds it 20
    // from the left and right edges and 10 from the other two.
    const Box room{kBoardArea.least + Reach(), kBoardArea.greatest - Reach()};
    const Point offset = NearestPoint(room, wanted) - transform_.centre;
    return points.HasTwo() ? offset : editor_.Snapped(offset);
  }

  void AskScale() {
    const auto scale = editor_.InsistOnNumber("SCALE" + NumberText(transform_.scale) + " -");
    if (!scale) return;
    // The 1 keeps the limit working for a box without size, where any positive scale would
    // otherwise pass.
    if (*scale > 0 && *scale * std::max({half_size_.x, half_size_.y, 1}) <= kBoardLimit) {
      transform_.scale = *scale;
    } else {
      editor_.Beep();
    }
  }

  std::string Description() const {
    std::string offset = "dX=" + editor_.unit.Format(transform_.offset.x) +
                         "  dY=" + editor_.unit.Format(transform_.offset.y);
    if (transform_.quarter_turns == 0) return offset;
    return offset + " Rot." + NumberText(90 * transform_.quarter_turns) + "deg";
  }

  SymbolEditor& editor_;
  Point half_size_;
  BlockTransform transform_;
};

std::optional<Point> AskStep(SymbolEditor& editor) {
  if (editor.control_points.HasTwo()) {
    const ControlPoints points = std::exchange(editor.control_points, {});
    return *points.second - *points.first;
  }
  const auto dx = editor.AskLength("dX");
  const auto dy = dx ? editor.AskLength("dY") : std::nullopt;
  if (!dy) return std::nullopt;
  return Point{*dx, *dy};
}

std::optional<Array> ArrayParameters(SymbolEditor& editor, const Box& box) {
  const auto step = AskStep(editor);
  const auto copies = step ? editor.PromptNumber("n ?") : std::nullopt;
  // n counts the copies beside the original and must be at least 1 once rounded. A step of zero
  // would pile the copies onto the original.
  if (!copies || Round(*copies) <= 0 || *step == Point{}) return std::nullopt;
  if (std::abs(step->x) > kBoardLimit) {
    editor.Beep();
    return std::nullopt;
  }
  return Array{box, *step, Round(*copies)};
}

}  // namespace

std::optional<Box> SelectBlockBox(SymbolEditor& editor, const Event& command) {
  return DragBox(editor, command, kBoxMenu, [&](const Box& box) {
    return ConfirmInPlace(editor, command, box, [](Point, FunctionKey) {});
  });
}

std::optional<Relocation> SelectRelocation(SymbolEditor& editor, const Event& command) {
  std::optional<MovingBox> moving;
  const auto box = DragBox(editor, command, kRelocateMenu, [&](const Box& closed) {
    // This runs only once the box is closed, so a box given back below means that `moving` is set.
    moving.emplace(editor, closed);
    return FollowUntilClick(
        editor, "Relocate and <HIT> to Execute",
        [&](Point cursor, FunctionKey key) { moving->Follow(cursor, key); },
        [&] { moving->Draw(); });
  });
  if (!box) return std::nullopt;
  // Used control points are dropped when the relocation goes through; after a cancel they are
  // still there for another try.
  if (editor.control_points.HasTwo()) editor.control_points.Clear();
  return Relocation{*box, moving->transform()};
}

std::optional<Deletion> SelectDeletion(SymbolEditor& editor, const Event& command) {
  bool only_fill = false;
  const auto follow = [&](Point, FunctionKey key) {
    // F3 chooses fill lines and any other function key goes back to all; a poll without a key
    // keeps the choice. Both waits share it, so the key may come before or after the second click.
    if (key != kNoFunctionKey) only_fill = key == kF3;
    editor.dialogue.ShowMessage(only_fill ? "DELETE only FILL lines" : "DELETE,ALL");
  };
  const auto confirm = [&](const Box& box) { return ConfirmInPlace(editor, command, box, follow); };

  const auto box = DragBox(editor, command, kDeleteMenu, confirm, follow);
  if (!box) return std::nullopt;
  return Deletion{*box, only_fill};
}

std::optional<Array> SelectArray(SymbolEditor& editor, const Event& command) {
  const auto box = SelectBlockBox(editor, command);
  return box ? ArrayParameters(editor, *box) : std::nullopt;
}

}  // namespace etchwork::library::gosten
