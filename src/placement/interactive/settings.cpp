/*
 * Loads and saves the setup and serves the menus for clearance, snap step and rotation. The
 * commands change placer.setup, and from there values reach the file through SaveSetup. LoadSetup
 * must run before the two Show functions, which bring captions and selected items into line with
 * the setup.
 */
#include "placement/interactive/settings.h"

#include "placement/interactive/inches.h"
#include "placement/interactive/menus.h"
#include "placement/interactive/prefix_entry.h"
#include "placement/placer_files.h"

namespace etchwork::placement {
namespace {

constexpr PerAxis<MenuItem> kClearanceField{{{kClearanceMenu, 14}, {kClearanceMenu, 12}}};
constexpr int kLargestClearance = kBoardLimit - 1;

constexpr int kFirstSnapModeItem = 9;
constexpr int kRotationEnabledItem = 7;
constexpr int kRotationDisabledItem = 5;

constexpr MenuItem ItemOfSnapMode(int mode) { return {kSnapStepMenu, kFirstSnapModeItem + mode}; }

}  // namespace

void LoadSetup(Placer& placer) {
  const auto& path = placer.setup_path;
  // A missing path and an unreadable file both end as empty text for UnpackSetup. Whenever
  // unpacking fails, the defaults step in, so placer.setup is filled either way.
  const auto loaded = UnpackSetup(path ? placer.files.ReadFile(*path).value_or("") : "");
  if (!loaded) placer.console.Tell("Can't load parameters");
  placer.setup = loaded.value_or(DefaultSetup());
}

void SaveSetup(Placer& placer) {
  const auto& path = placer.setup_path;
  // A layout without a path gets the same message as a failed write.
  if (!path || !placer.files.ReplaceFile(*path, PackSetup(placer.setup))) {
    placer.console.Tell("Can't save setup parameters");
  }
}

void ShowSetup(Placer& placer) {
  ShowPrefixes(placer);
  for (int grid = 0; grid < kGridCount; ++grid) {
    const bool enabled = placer.setup.grids[grid].rotation_enabled;
    placer.kernel.SelectMenuItem(
        {kFirstRotationMenu + grid, enabled ? kRotationEnabledItem : kRotationDisabledItem});
  }
  for (const Axis axis : kAxes) {
    placer.kernel.SetCaption(kClearanceField[axis].Below(), InchText(placer.setup.clearance[axis]));
  }
}

void ShowSnapSteps(Placer& placer) {
  for (int mode = 0; mode < kSnapModeCount; ++mode) {
    // Width 0 leaves out the padding: 25 mils read "Pr: 0.025".
    placer.kernel.SetCaption(ItemOfSnapMode(mode),
                             "Pr: " + InchText(placer.setup.snap_steps[mode], 0));
  }
  placer.kernel.SelectMenuItem(ItemOfSnapMode(placer.setup.snap_mode));
}

void AskClearance(Placer& placer, const Event& event) {
  // The command table sends any item of this menu here, and whatever isn't the X field counts as
  // Y.
  const Axis axis = event.Is(kClearanceField[kX]) ? kX : kY;
  const auto typed = AskMils(placer.console, axis == kX ? "X clearance - " : "Y clearance - ");
  if (!typed) return;

  // A value out of range becomes 0 and isn't refused: -5 mils gives 0. An empty answer has already
  // returned and keeps the old clearance.
  const int clearance = *typed < 0 || *typed > kLargestClearance ? 0 : *typed;
  placer.setup.clearance[axis] = clearance;
  placer.kernel.SetCaption(kClearanceField[axis].Below(), InchText(clearance) + kInchMark);
}

void AskSnapStep(Placer& placer) {
  // The text names 1 to 100 mils and doesn't follow kLargestSnapStep by itself, so change the two
  // together.
  constexpr std::string_view kPrompt = "Precision value (.001 - 0.1 inch) -> ";
  if (const auto step = AskStep(placer.console, kPrompt, kLargestSnapStep)) {
    placer.setup.snap_steps[placer.setup.snap_mode] = *step;
    ShowSnapSteps(placer);
  }
}

void ChooseSnapMode(Placer& placer, const Event& event) {
  // Item 9 is mode 0, and the other modes follow. The range is tested because the menu's other
  // items can arrive here too.
  const int mode = event.item - kFirstSnapModeItem;
  if (mode >= 0 && mode < kSnapModeCount) placer.setup.snap_mode = mode;
}

void ChooseRotation(Placer& placer, const Event& event) {
  // Menu 33 gives index 2. The index isn't tested here, as Serve passes on only menus of the
  // rotation row.
  Grid& grid = placer.setup.grids[event.menu - kFirstRotationMenu];
  grid.rotation_enabled = event.item == kRotationEnabledItem;
}

}  // namespace etchwork::placement
