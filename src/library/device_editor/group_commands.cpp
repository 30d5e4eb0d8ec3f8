/*
 * Adds, inserts, removes and closely views the groups. Their numbers run from 1 to
 * values.group_count without gaps, and the commands keep the figures and that count in step. A new
 * group is first built behind the last one; insertion then shifts the others and gives it its
 * final number and place.
 */
#include "library/device_editor/group_commands.h"

#include <algorithm>

#include "library/device_editor/moving.h"
#include "library/device_editor/reference_symbols.h"

namespace etchwork::library::tanfel {
namespace {

constexpr int kDetailZoom = 2;
constexpr MenuItem kDetailNameItem{kDetailMenu, 13};
constexpr MenuItem kNewLabelItem{kDetailMenu, 11};
constexpr MenuItem kNewSymbolItem{kDetailMenu, 10};
constexpr MenuItem kLeaveDetailItem{kDetailMenu, 1};

std::optional<Figure> PickGroup(DeviceEditor& editor, Point cursor) {
  // An entry of a group and a pad of the reference are picked alike, so a hit on the reference is
  // turned down here.
  const auto pin = editor.drawing.PickDrawingItem(editor.view.WindowAt(cursor));
  if (!pin || pin->figure.IsReference()) return std::nullopt;
  return pin->figure;
}

// Behind the last.
std::optional<Figure> NewGroup(DeviceEditor& editor) {
  WorkingValues& values = editor.values;
  if (values.group_count >= kMostGroups) {
    editor.dialogue.BeepMessage("No more groups accepted");
    return std::nullopt;
  }

  const int number = values.group_count + 1;
  auto group = editor.drawing.BuildGroupView(number, GroupName(number), values.group_symbol,
                                             values.group_label);
  // Counted only once it is built, so a failure leaves the number free for the next attempt.
  if (group) values.group_count = number;
  return group;
}

// Gives the group as it is afterwards; nothing when there was no room to build it anew.
std::optional<Figure> ReplaceSymbol(DeviceEditor& editor, const Figure& group) {
  const std::string symbol = AskGroupSymbol(editor);
  // Giving the same group back keeps the detail view open, whereas an empty result closes it.
  if (symbol.empty()) return group;

  editor.drawing.DeleteGroup(group);
  const auto rebuilt =
      editor.drawing.BuildGroupView(group.group, group.name, symbol, editor.values.group_label);
  if (!rebuilt) return std::nullopt;
  editor.kernel.MoveComponent(rebuilt->id, group.placement.origin);
  // Read again, because the figure in hand still has the placement from before the move.
  return editor.drawing.GetFigure(rebuilt->id);
}

void ReplaceLabel(DeviceEditor& editor, const Figure& group) {
  const std::string text = AskLabel(editor, group);
  if (text.empty()) return;
  // The new label takes the place of the old one. Without an old one it gets the place of a
  // default element.
  editor.drawing.SetLabel(group, editor.drawing.Label(group).value_or(SymbolElement{}).at, text);
}

}  // namespace

void AddGroup(DeviceEditor& editor) {
  if (const auto group = NewGroup(editor)) DragFigure(editor, *group);
}

// With four groups and a pick on 2, the new group starts as 5, the old 2, 3 and 4 become 3, 4 and
// 5, and the new one then becomes 2 at the place where the picked group lay.
void InsertGroup(DeviceEditor& editor, Point cursor) {
  Drawing& drawing = editor.drawing;
  const auto picked = PickGroup(editor, cursor);
  const auto added = picked ? NewGroup(editor) : std::nullopt;
  if (!added) return;

  const Point place = picked->placement.origin;
  const int height = drawing.GroupHeight(*added);
  for (const Figure& group : drawing.Groups()) {
    // The new group is told apart by its id, since an old group may take the same number during
    // the loop.
    if (group.group < picked->group || group.id == added->id) continue;
    drawing.RenumberGroup(group, group.group + 1);

    const Point origin = group.placement.origin;
    // Only groups with the same x as the picked one move down to make room. Those in other columns
    // are just renumbered.
    if (origin.x != place.x) continue;
    // A group that would drop below the board stops at its lower edge.
    editor.kernel.MoveComponent(group.id, {origin.x, std::max(origin.y - height, -kBoardLimit)});
  }
  drawing.RenumberGroup(*added, picked->group);
  editor.kernel.MoveComponent(added->id, place);
}

void DeleteGroup(DeviceEditor& editor, Point cursor) {
  const auto picked = PickGroup(editor, cursor);
  if (!picked) return;

  editor.drawing.DeleteGroup(*picked);
  --editor.values.group_count;
  for (const Figure& group : editor.drawing.Groups()) {
    // Closes the gap: after group 2 of 4 is deleted, 3 and 4 become 2 and 3.
    if (group.group > picked->group) editor.drawing.RenumberGroup(group, group.group - 1);
  }
}

void ShowGroupDetail(DeviceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  std::optional<Figure> group = PickGroup(editor, cursor);
  if (!group) return;

  // Kept so that the view can be put back however the loop ends.
  const Point centre = editor.view.centre();
  const int zoom = editor.view.zoom();
  editor.view.SetView(group->placement.origin, kDetailZoom);
  editor.view.Redraw();
  kernel.OpenMenu(kDetailMenu);

  // Ends with the leave item, or when a replaced symbol found no room and there is no group left
  // to show.
  while (group) {
    // Set in each round, as the symbol may have changed in the one before.
    kernel.SetCaption(kDetailNameItem, group->name);
    kernel.SetCaption(kNewSymbolItem.Below(), editor.drawing.SymbolName(*group));
    const Event event = editor.WaitForCommand();
    if (event.Is(kLeaveDetailItem)) break;
    if (event.Is(kNewLabelItem)) ReplaceLabel(editor, *group);
    if (event.Is(kNewSymbolItem)) group = ReplaceSymbol(editor, *group);
  }

  kernel.CloseMenu();
  editor.view.SetView(centre, zoom);
  editor.view.RestoreZoom();
}

}  // namespace etchwork::library::tanfel
