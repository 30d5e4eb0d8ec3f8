/*
 * Works out where the copies of a board lie and serves the menus that set them. A pick goes
 * through AskStepAndRepeat, which changes a copy of the values and returns it; the caller can then
 * test it with CheckBlockSize and show it with ShowStepAndRepeat. The questions themselves check
 * no ranges, so a value should not be kept before that test.
 */
#include "postprocess/frame/step_and_repeat.h"

namespace etchwork::postprocess {
namespace {

constexpr int kShiftXItem = 8;
constexpr int kShiftYItem = 6;

constexpr int kColumnsItem = 15;
constexpr int kRowsItem = 11;
constexpr int kDistanceXItem = 5;
constexpr int kDistanceYItem = 3;

constexpr int kModeOffItem = 14;
constexpr int kModeOnItem = 12;

bool AskCount(Frame& frame, MenuItem item, int& count) {
  const auto typed = AskValue(frame, item);
  if (typed) count = Round(*typed);
  return typed.has_value();
}

bool AskLength(Frame& frame, MenuItem item, double& inches) {
  const auto typed = AskInches(frame, item);
  if (typed) inches = *typed;
  return typed.has_value();
}

// Counts and distances can be changed only while the mode is on. An item that is none of the first
// three is taken as the vertical distance.
bool AskStepValue(Frame& frame, MenuItem item, StepAndRepeat& steps) {
  if (!steps.on) {
    frame.dialogue.ShowMessage("Multistep mode not set");
    return false;
  }
  if (item.item == kColumnsItem) return AskCount(frame, item, steps.columns);
  if (item.item == kRowsItem) return AskCount(frame, item, steps.rows);
  return AskLength(frame, item, item.item == kDistanceXItem ? steps.distance.x : steps.distance.y);
}

}  // namespace

// With a board 4 inches wide, a gap of 0.5 and a shift of 1, column 2 starts at 1 + 2 * 4.5 = 10
// inches. No scale is applied here.
Inches StepAndRepeat::CopyOffset(Inches board, int column, int row) const {
  const Inches pitch = board + distance;
  return reference_shift + Inches{column * pitch.x, row * pitch.y};
}

// The shift is included: in the example above three columns reach to 10 + 4 = 14 inches. With the
// mode off this is the shift plus one board.
Inches StepAndRepeat::BlockSize(Inches board) const {
  return CopyOffset(board, Columns() - 1, Rows() - 1) + board;
}

void ShowStepAndRepeat(Kernel& kernel, const StepMenus& menus, const StepAndRepeat& steps) {
  kernel.SelectMenuItem({menus.mode, steps.on ? kModeOnItem : kModeOffItem});
  ShowInches(kernel, {menus.shift, kShiftXItem}, steps.reference_shift.x);
  ShowInches(kernel, {menus.shift, kShiftYItem}, steps.reference_shift.y);
  // Shows the count as entered, so a 0 stays visible although one copy is plotted.
  ShowCount(kernel, {menus.steps, kColumnsItem}, steps.columns);
  ShowCount(kernel, {menus.steps, kRowsItem}, steps.rows);
  ShowInches(kernel, {menus.steps, kDistanceXItem}, steps.distance.x);
  ShowInches(kernel, {menus.steps, kDistanceYItem}, steps.distance.y);
}

// The event must come from one of the three menus, because a menu that is neither mode nor shift
// is treated as the steps menu.
std::optional<StepAndRepeat> AskStepAndRepeat(Frame& frame, const StepMenus& menus,
                                              const Event& event, StepAndRepeat steps) {
  if (event.menu == menus.mode) {
    steps.on = event.item == kModeOnItem;
  } else if (event.menu == menus.shift) {
    Inches& shift = steps.reference_shift;
    if (!AskLength(frame, event.Picked(), event.item == kShiftXItem ? shift.x : shift.y)) return {};
  } else if (!AskStepValue(frame, event.Picked(), steps)) {
    return {};
  }
  return steps;
}

// Only the block is scaled. Distance, shift and counts are tested by themselves as well, since
// with the mode off the block does not depend on the distance or the counts.
bool CheckBlockSize(Frame& frame, const StepAndRepeat& steps, Inches board, double scale) {
  const bool fits = (steps.BlockSize(board) * scale).FitsPanel() && steps.distance.FitsPanel() &&
                    steps.reference_shift.FitsPanel() && FitsWord(steps.columns) &&
                    FitsWord(steps.rows);
  if (!fits) AlertOutOfRange(frame);
  return fits;
}

void AlertOutOfRange(Frame& frame) { frame.dialogue.BeepMessage("Out of Range !!!"); }

}  // namespace etchwork::postprocess
