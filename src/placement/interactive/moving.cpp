/*
 * Moves a picked component by hand, either freely with mirroring and turning, or with the corner
 * of its box held to the nodes of a grid. Both moves keep the placement from before and let a Drag
 * call a lambda that moves the component in the kernel at once, so cancelling means writing the
 * old placement back. The snap move takes its grid and rotation from the captions of the items
 * selected in two menus; where AUTO is chosen, the prefixes decide on the grid.
 */
#include "placement/interactive/moving.h"

#include "placement/components.h"
#include "placement/interactive/cursor_grid.h"
#include "placement/interactive/menus.h"
#include "placement/interactive/pointing.h"
#include "placement/interactive/prefixes.h"
#include "platform/text.h"

namespace etchwork::placement {
namespace {

constexpr MenuItem kGridLabel{kSnapMoveMenu, 12};
constexpr MenuItem kRotationLabel{kSnapMoveMenu, 6};
constexpr MenuItem kCancelSnapMove{kSnapDragMenu, 3};
constexpr int kAutoItem = 13;  // Of the choices of grid and of rotation.

enum class MoveStep { kGoOn, kMirror, kRotate, kCancel, kPutDown };

MoveStep StepOf(const MenuEvent& event) {
  constexpr int kMirrorValue = 1;
  constexpr int kRotateValue = 2;
  constexpr int kCancelValue = 9;

  // A value counts only in a ready event. Cancel is tested first, and a ready event with none of
  // these values puts the component down.
  const int value = event.ready ? event.value : 0;
  if (event.key == kF9 || value == kCancelValue) return MoveStep::kCancel;
  if (event.key == kF7 || value == kMirrorValue) return MoveStep::kMirror;
  if (event.key == kF8 || value == kRotateValue) return MoveStep::kRotate;
  return event.ready ? MoveStep::kPutDown : MoveStep::kGoOn;
}

// With the traces that hang on it, once those have been selected.
void MoveAndDraw(Kernel& kernel, ComponentId component, const Placement& placement) {
  kernel.SetComponentOrientation(component, placement);
  kernel.MoveComponent(component, placement.origin);
  kernel.RedrawComponent(component);
  kernel.DrawMatchingTraces(WithBits(kTraceSelected));
}

// Trailing blanks are cut because the callers compare the whole caption. The wording of the menu
// set is thus part of the logic: with another text for AUTO or ENABLE the choice would be refused.
std::string ChosenCaption(Kernel& kernel, int menu) {
  return TrimmedRight(kernel.GetCaption({menu, kernel.SelectedItem(menu)}));
}

std::optional<int> ChosenGrid(Placer& placer, std::string_view component_name) {
  const std::string choice = ChosenCaption(placer.kernel, kSnapGridMenu);
  if (choice == "AUTO") return GridOfName(placer.setup, component_name);

  for (int grid = 0; grid < kGridCount; ++grid) {
    if (choice == "GRID #" + std::to_string(grid + 1)) return grid;
  }
  return {};
}

// The grid as the two choice menus have it for this component, unless it is refused.
std::optional<Grid> GridForSnapMove(Placer& placer, std::string_view component_name) {
  const auto refuse = [&placer](std::string_view reason) {
    placer.console.Tell(reason);
    return std::nullopt;
  };

  const std::optional<int> number = ChosenGrid(placer, component_name);
  if (!number) return refuse("Illegal grid number");

  // A copy, so that the rotation chosen in the menu holds for this move and leaves the setup
  // alone. With AUTO the grid keeps its own setting.
  Grid grid = placer.setup.grids[*number];
  if (grid.lines[kX].empty() || grid.lines[kY].empty()) return refuse("No nodes in selected grid");

  const std::string rotation = ChosenCaption(placer.kernel, kSnapRotationMenu);
  if (rotation == "ENABLE" || rotation == "DISABLE") {
    grid.rotation_enabled = rotation == "ENABLE";
  } else if (rotation != "AUTO") {
    return refuse("Illegal grid rotation status");
  }
  return grid;
}

}  // namespace

void MoveRotateComponent(Placer& placer, Point cursor) {
  Kernel& kernel = placer.kernel;
  const auto hit = PickComponentAt(kernel, cursor);
  const auto before = hit ? kernel.GetComponentPlacement(hit->pin.component) : std::nullopt;
  if (!before) return;

  const ComponentId component = hit->pin.component;
  kernel.SelectPointsOn(component);

  Placement placement = *before;
  const auto follow = [&](Point at) {
    // Counted from the start of the drag, so that steps can't add up to a drift: an origin of
    // (1000, 500) picked at (1100, 500) goes to (1200, 600) when the cursor is at (1300, 600).
    placement.origin = before->origin + (at - hit->at);
    MoveAndDraw(kernel, component, placement);
  };

  Drag drag(placer.console, kMoveMenu, CursorGridStep(kernel), follow);
  MoveStep step = MoveStep::kGoOn;
  while (step != MoveStep::kPutDown && step != MoveStep::kCancel) {
    const MenuEvent event = drag.Next();
    step = StepOf(event);
    if (step == MoveStep::kMirror) placement.mirrored = !placement.mirrored;
    if (step == MoveStep::kRotate) placement.rotation = (placement.rotation + 1) % kRotationCount;
    // Also after a mirror or a turn, so that the new look is drawn without waiting for the next
    // poll.
    follow(event.at);
  }
  drag.Close();

  if (step == MoveStep::kCancel) MoveAndDraw(kernel, component, *before);
  placer.console.RedrawView();
}

void ResetSnapMoveMenus(Kernel& kernel) {
  kernel.SetCaption(kGridLabel, kUndefined);
  kernel.SetCaption(kRotationLabel, kUndefined);
  kernel.SelectMenuItem({kSnapGridMenu, kAutoItem});
  kernel.SelectMenuItem({kSnapRotationMenu, kAutoItem});
}

void SnapMoveComponent(Placer& placer, Point cursor) {
  Kernel& kernel = placer.kernel;
  const auto hit = PickComponentAt(kernel, cursor);
  const auto before = hit ? kernel.GetComponentPlacement(hit->pin.component) : std::nullopt;
  const auto grid = before ? GridForSnapMove(placer, hit->component_name) : std::nullopt;
  if (!grid) return;

  const ComponentId component = hit->pin.component;
  const int snap_step = placer.setup.SnapStep();
  const GridLines nodes = NodeLines(*grid, before->rotation, snap_step);
  // The corner as seen from the component's origin. A node less this corner is the origin that
  // lays the corner on the node: corner (-50, -100) and node (1000, 2000) give (1050, 2100).
  const Point corner = SnappedBoxAtOrigin(kernel, component, *before, snap_step).least;
  const auto move_to_node = [&](Point at) {
    const Point node{NearestNode(nodes[kX], at.x), NearestNode(nodes[kY], at.y)};
    kernel.MoveComponent(component, node - corner);
    kernel.RedrawComponent(component);
  };

  // The cursor stays free here, since move_to_node does the snapping.
  Drag drag(placer.console, kSnapDragMenu, 0, move_to_node);
  MenuEvent event = drag.Next();
  while (!event.ready) event = drag.Next();
  drag.Close();

  // The event may lie elsewhere than the last poll, so the component is moved once more. A cancel
  // then takes it back.
  move_to_node(event.at);
  if (event.Is(kCancelSnapMove)) kernel.MoveComponent(component, before->origin);
  placer.console.RedrawView();
}

void ShowGridOfComponent(Placer& placer, Point cursor) {
  const auto hit = PickComponentAt(placer.kernel, cursor);
  if (!hit) return;

  const int grid = GridOfName(placer.setup, hit->component_name);
  const bool turns = placer.setup.grids[grid].rotation_enabled;
  placer.kernel.SetCaption(kGridLabel, "Grid #" + std::to_string(grid + 1));
  placer.kernel.SetCaption(kRotationLabel, turns ? "Enable" : "Disable");
  placer.console.ErrorBeep();
}

}  // namespace etchwork::placement
