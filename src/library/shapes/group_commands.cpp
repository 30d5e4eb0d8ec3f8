/*
 * Picks the group of conductors under the cursor, lights it up and then shows, moves, turns,
 * repeats, deletes or saves it. PickGroup takes a copy of the group, and that copy stays unchanged
 * through the command. Moving and turning write altered copies into the symbol under the same
 * indices, and write the first copy back on F10. Repeating adds new elements and pads, each worked
 * out from the first copy. Commands that add or delete parts finish by renewing the connectivity.
 */
#include "library/shapes/group_commands.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "library/shapes/shape_files.h"
#include "library/shapes/shape_group.h"
#include "library/symbol_core/adding.h"
#include "library/symbol_core/arc_geometry.h"
#include "library/symbol_core/connectivity.h"
#include "library/symbol_core/picking.h"
#include "library/symbol_core/pointing.h"

namespace etchwork::library::jalots {
namespace {

constexpr int kDefaultTurn = 90;
constexpr int kDefaultRepeatTurn = 45;
constexpr int kMostSteps = 16000;

// The end serves as the handle that a move keeps under the cursor, and as the centre of a turn
// when no control point is set.
struct PickedGroup : ShapeGroup {
  Point end;  // Of the conductor, nearest to the click.
};

// Draws by index, from what the symbol holds now and not from the geometry in the group. A picked
// group can thus light up its parts where a move or a turn has since put them.
void LightUp(SymbolEditor& editor, const ShapeGroup& group) {
  editor.kernel.Redraw(Pen::kOverlay);
  for (const SymbolElement& element : group.elements) {
    editor.kernel.DrawSymbolElement(editor.symbol, element.index, kAllElements);
  }
  if (group.pad) editor.kernel.DrawSymbolPad(editor.symbol, group.pad->number);
}

std::optional<PickedGroup> PickGroup(SymbolEditor& editor, Point cursor) {
  const auto conductor = PickElementOfMode(editor, cursor);
  if (!conductor) return std::nullopt;
  const PickedGroup group{GroupOf(editor.kernel, editor.symbol, *conductor),
                          PickedEnd(*conductor, cursor).picked};
  LightUp(editor, group);
  return group;
}

// Uses up the control points.
Point CentreOfTurn(SymbolEditor& editor, const PickedGroup& group) {
  return std::exchange(editor.control_points, {}).first.value_or(group.end);
}

// False after F10.
bool Confirm(SymbolEditor& editor, const ShapeGroup& group, std::string_view message,
             const std::function<void(FunctionKey)>& on_key = {}) {
  // Used at once and also handed to WaitForClick, so that message and highlight can be put up
  // again during the wait.
  const auto show = [&] {
    editor.dialogue.ShowMessage(message);
    LightUp(editor, group);
  };
  show();
  const auto click = WaitForClick(editor, show, on_key);
  editor.ReportMemory();
  return click.has_value();
}

// Overwrites the parts in place by their indices and pad number. These must still be the ones the
// group was picked with, so nothing may be added or deleted in between.
void WriteGroup(SymbolEditor& editor, const ShapeGroup& group) {
  for (const SymbolElement& element : group.elements) WriteElement(editor, element);
  if (group.pad) WritePadPosition(editor, *group.pad);
}

// `reach` is the greatest magnitude that is taken.
double AskNumber(SymbolEditor& editor, const std::string& prompt, double if_empty, double reach) {
  // The beep sits in the loop's step, so it sounds only after a number out of reach. An empty
  // answer takes the default, which has to pass the same test or the loop would not end.
  for (;; editor.Beep()) {
    const double number = editor.InsistOnNumber(prompt).value_or(if_empty);
    if (std::abs(number) <= reach) return number;
  }
}

double AskAngle(SymbolEditor& editor, const ShapeGroup& group, int usual) {
  // A group with a rectangle can take quarter turns only, so the question is skipped and the beep
  // marks that.
  if (group.HasRectangle()) {
    editor.Beep();
    return kRightAngle;
  }
  const std::string prompt = "Rotatation angle (def." + std::to_string(usual) + ")";
  return AskNumber(editor, prompt + kDegreeSign + ") - ", usual, kDegreesInTurn);
}

// The limit is converted to the unit in use before the comparison, and the accepted number is
// converted back to board units. An empty answer means no step.
int AskStep(SymbolEditor& editor, const std::string& name) {
  const TypedUnit& unit = editor.unit;
  return unit.Typed(
      AskNumber(editor, name + " " + unit.Suffix() + " - ", 0, unit.Shown(kBoardLimit)));
}

// Negative numbers pass the test on magnitude. AddCopies then runs none of its loops and adds
// nothing.
int AskStepCount(SymbolEditor& editor) {
  return Round(AskNumber(editor, "Steps - ", 0, kMostSteps));
}

// `copy_of` gives a part of the group as it lies after so many steps. The first failure ends it.
void AddCopies(SymbolEditor& editor, const ShapeGroup& group, int count, const auto& copy_of) {
  // All copies of one element are added before the next element's turn. The function copy_of is
  // called with elements here and with a point for the pad below, so it must accept both.
  for (const SymbolElement& element : group.elements) {
    for (int steps = 1; steps <= count; ++steps) {
      if (!AddElement(editor, copy_of(element, steps))) return;
    }
  }
  for (int steps = 1; group.pad && steps <= count; ++steps) {
    // Only the position goes through copy_of; the sizes and shape are those of the picked pad.
    if (!AddPad(editor, PadMovedTo(editor, *group.pad, copy_of(group.pad->at, steps)))) return;
  }
  Reconnect(editor);
}

}  // namespace

void ShowGroup(SymbolEditor& editor, Point cursor) {
  if (const auto group = PickGroup(editor, cursor)) {
    Confirm(editor, *group, ConnectionTitle(group->link) + "  <HIT> to Continue ");
  }
}

void MoveGroup(SymbolEditor& editor, Point cursor) {
  const auto group = PickGroup(editor, cursor);
  if (!group) return;
  editor.dialogue.ShowMessage(ConnectionTitle(group->link));

  // Tells whether the latest position was usable. One that is not is never written, so the group
  // waits at the last place that fitted while the usable area is shown.
  bool fits = true;
  const auto follow = [&](Point at) {
    // The offset counts from the picked end, not from the previous position: with the end at (100,
    // 50) and the cursor at (130, 70), the first copy is shifted by (30, 20).
    const ShapeGroup moved = group->Shifted(at - group->end);
    fits = moved.IsInRange();
    if (fits) WriteGroup(editor, moved);
  };
  const auto draw = [&](Point) {
    LightUp(editor, *group);
    if (!fits) editor.ShowUsableArea();
  };
  // The moves have already been written to the symbol, so F10 has to put the picked positions
  // back.
  if (!TrackCursor(editor, {.follow = follow, .draw = draw, .control_point_overrides = true})) {
    WriteGroup(editor, *group);
  }
  editor.RedrawScreen();
  editor.ReportMemory();
}

void TurnGroup(SymbolEditor& editor, Point cursor) {
  const auto group = PickGroup(editor, cursor);
  if (!group) return;
  // Fetched before the questions, and it clears the control points even if the command is
  // cancelled later.
  const Point centre = CentreOfTurn(editor, *group);
  const double degrees = AskAngle(editor, *group, kDefaultTurn);

  // Every position is worked out from the first, so that rounding errors do not add up.
  int turns = 0;
  // At 90 degrees, F9, F9, F8 takes the count from 0 through 1 and 2 back to 1, so the group lies
  // 90 degrees from its start. A turn that leaves the range changes neither the symbol nor the
  // count.
  const auto turn = [&](FunctionKey key) {
    if (key != kF9 && key != kF8) return;
    const int wanted = turns + (key == kF9 ? 1 : -1);
    const ShapeGroup turned = group->Rotated(centre, wanted * degrees);
    if (!turned.IsInRange()) return editor.ReportOutOfRange();
    WriteGroup(editor, turned);
    turns = wanted;
  };
  const std::string message =
      group->HasRectangle()
          ? std::string("Solid.rect.in shape <F9>Rot.90") + kDegreeSign + " <HIT>Exit"
          : ConnectionTitle(group->link) + " <F9>Rot+ <F8>Rot- <HIT>Exit";
  if (!Confirm(editor, *group, message, turn)) WriteGroup(editor, *group);
}

void RepeatGroupInRow(SymbolEditor& editor, Point cursor) {
  const auto group = PickGroup(editor, cursor);
  if (!group) return;
  // Braces evaluate their contents from left to right, so X is asked before Y.
  const Point step{AskStep(editor, "X-step"), AskStep(editor, "Y-step")};
  const int count = AskStepCount(editor);
  if (!Confirm(editor, *group, ConnectionTitle(group->link) + " <HIT>Rpt <F10>Cancel")) return;
  // Without a step, all copies would lie on top of the original.
  if (step == Point{}) return;

  // With a step of (100, 0) and a count of 3, the copies lie 100, 200 and 300 to the right of the
  // original.
  AddCopies(editor, *group, count,
            [&](const auto& part, int steps) { return Shifted(part, step * steps); });
}

void RepeatGroupAround(SymbolEditor& editor, Point cursor) {
  const auto group = PickGroup(editor, cursor);
  if (!group) return;
  const Point centre = CentreOfTurn(editor, *group);
  const double degrees = AskAngle(editor, *group, kDefaultRepeatTurn);
  const int count = AskStepCount(editor);
  const std::string message =
      group->HasRectangle()
          ? std::string("Solid rect.in shape<HIT>Rpt&Rot90") + kDegreeSign + "<F10>Cncl"
          : ConnectionTitle(group->link) + " <HIT>Rpt&Rot <F10>Cncl";
  // An angle of zero must stop here, as the next line divides by it.
  if (!Confirm(editor, *group, message) || degrees == 0) return;

  // Limits the copies to one full turn: at 45 degrees 360 / 45 gives 8, so a request for 20 adds
  // 8. At 100 degrees 3.6 is cut to 3. A negative angle counts by its magnitude and turns the
  // other way.
  const int steps_in_turn = Truncate(kDegreesInTurn / std::abs(degrees));
  AddCopies(editor, *group, std::min(count, steps_in_turn),
            [&](const auto& part, int steps) { return Rotated(part, centre, steps * degrees); });
}

void DeleteGroup(SymbolEditor& editor, Point cursor) {
  const auto group = PickGroup(editor, cursor);
  if (!group || !Confirm(editor, *group, ConnectionTitle(group->link) + " <HIT>Delete <F10>Cncl")) {
    return;
  }
  for (const SymbolElement& element : group->elements) {
    editor.kernel.DeleteSymbolElement(editor.symbol, element.index);
  }
  // A symbol keeps its last pad, as everywhere in the editors.
  if (group->pad && editor.PadCount() > 1) {
    editor.kernel.DeleteSymbolPad(editor.symbol, group->pad->number);
  }
  editor.RedrawScreen();
  Reconnect(editor);
}

void SaveGroup(SymbolEditor& editor, Point cursor) {
  const auto group = PickGroup(editor, cursor);
  if (group && Confirm(editor, *group, ConnectionTitle(group->link) + " <HIT>Save <F10>Cancel")) {
    SaveShape(editor, *group);
  }
}

}  // namespace etchwork::library::jalots
