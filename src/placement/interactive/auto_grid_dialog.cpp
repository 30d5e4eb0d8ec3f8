/*
 * Shows and changes the settings from which the current grid is made, and makes it. The settings
 * live in the current auto grid record, and kDialogs says where those of each axis appear and how
 * they are asked for. Toggles, origins and arrangements only store a value and rewrite its
 * caption; AskPitch and GridFromSymbol also replace grid lines and redraw them. A question that
 * yields no number leaves the record as it was.
 */
#include "placement/interactive/auto_grid_dialog.h"

#include <algorithm>

#include "placement/components.h"
#include "placement/interactive/auto_grid.h"
#include "placement/interactive/cursor_grid.h"
#include "placement/interactive/inches.h"
#include "placement/interactive/menus.h"
#include "placement/interactive/pointing.h"

namespace etchwork::placement {
namespace {

// The limits in mils that the pitch prompts state in inches. AskPitch moves an answer outside them
// to the nearer one.
constexpr int kLeastPitch = 100;
constexpr int kLargestPitch = kBoardLimit - 1;
constexpr int kLargestCount = 1000;

constexpr MenuItem kGridTitle{kPitchMenu, 15};
constexpr MenuItem kComponentLabel{kReferenceMenu, 10};
constexpr MenuItem kSymbolLabel{kReferenceMenu, 6};
constexpr MenuItem kDirectionLabel{kReferenceMenu, 3};

// Where the settings of one direction are shown, and in which words they are asked for.
struct AxisDialog {
  MenuItem pitch;
  MenuItem origin;
  MenuItem origin_setting;
  MenuItem origin_before_pick;
  // Holds the caption for count or clearance; the number itself goes on the item below.
  MenuItem arrangement_field;
  MenuItem arrangement_setting;
  std::string_view count_caption;
  std::string_view clearance_caption;
  std::string_view pitch_prompt;
  std::string_view origin_prompt;
  std::string_view count_prompt;
  std::string_view clearance_prompt;
  std::string_view too_many;
};

constexpr PerAxis<AxisDialog> kDialogs{{
    {
        .pitch{kPitchMenu, 5},
        .origin{kOriginMenu, 5},
        .origin_setting{kOriginMenu, 14},
        .origin_before_pick{kOriginPointMenu, 12},
        .arrangement_field{kArrangementMenu, 13},
        .arrangement_setting{kArrangementMenu, 10},
        .count_caption = "COLUMNS",
        .clearance_caption = "X.CLR",
        .pitch_prompt = "X value (0.100 to 15.999) :  ",
        .origin_prompt = "X coordinate (-16.000 +16.000) :  ",
        .count_prompt = "Number of columns (1 to 1000) :  ",
        .clearance_prompt = "X clearence (-16.000 to +16.000) :  ",
        .too_many = "Too many columns",
    },
    {
        .pitch{kPitchMenu, 3},
        .origin{kOriginMenu, 3},
        .origin_setting{kOriginMenu, 12},
        .origin_before_pick{kOriginPointMenu, 10},
        .arrangement_field{kArrangementMenu, 6},
        .arrangement_setting{kArrangementMenu, 3},
        .count_caption = "ROWS",
        .clearance_caption = "Y.CLR",
        .pitch_prompt = "Y value (0.100 to 15.999) :  ",
        .origin_prompt = "Y coordinate (-16.000 +16.000) :  ",
        .count_prompt = "Number of rows (1 to 1000) :  ",
        .clearance_prompt = "Y clearence (-16.000 to +16.000) :  ",
        .too_many = "Too many rows",
    },
}};

std::string_view SettingText(bool as_setup) { return as_setup ? " AS SETUP" : "   AUTO"; }

// The same whole number is either a length in mils or a plain count, so 250 reads as 0.250 or as
// 250.
std::string ArrangementText(const AutoGridAxis& settings) {
  return settings.by_clearance ? InchText(settings.arrangement)
                               : std::to_string(settings.arrangement);
}

void ShowArrangement(Kernel& kernel, const AxisDialog& dialog, const AutoGridAxis& settings) {
  kernel.SetCaption(dialog.arrangement_field,
                    settings.by_clearance ? dialog.clearance_caption : dialog.count_caption);
  kernel.SetCaption(dialog.arrangement_field.Below(), ArrangementText(settings));
}

// A coordinate beyond the board limit is moved to that limit, not refused. The result is empty
// only when no number was given.
std::optional<int> AskCoordinate(Console& console, std::string_view prompt) {
  const std::optional<int> mils = AskMils(console, prompt);
  if (!mils) return {};
  return std::clamp(*mils, -kBoardLimit, kBoardLimit);
}

// The fraction is cut off before the limits apply, so 2.7 becomes 2, while 0.5 becomes 0 and is
// then raised to 1.
std::optional<int> AskCount(Console& console, std::string_view prompt) {
  const std::optional<double> count = AskNumber(console, prompt);
  if (!count) return {};
  return std::clamp(Truncate(*count), 1, kLargestCount);
}

// Stores and shows in one step, so a typed and a picked origin both keep the caption in line with
// the record.
void SetOrigin(Placer& placer, Axis axis, int origin) {
  placer.CurrentAutoGrid().axes[axis].origin = origin;
  placer.kernel.SetCaption(kDialogs[axis].origin, InchText(origin));
}

// The size of the first component that has the reference symbol.
std::optional<Point> ReferenceSize(Placer& placer) {
  const auto symbol = placer.kernel.FindSymbol(placer.CurrentAutoGrid().symbol_name);
  if (!symbol) return {};

  // The size is measured on a component, so a symbol that no component uses gives an empty result
  // too. GridFromSymbol reports both cases with the same message.
  for (const Component& component : placer.kernel.Components()) {
    if (component.symbol == symbol->id) return ComponentBox(placer.kernel, component.id).Size();
  }
  return {};
}

}  // namespace

void ShowAutoGrid(Placer& placer) {
  Kernel& kernel = placer.kernel;
  // Grids count from 0 in the program and from 1 on the screen.
  kernel.SetCaption(kGridTitle, " GRID  #" + std::to_string(placer.current_grid + 1));
  for (const Axis axis : kAxes) {
    const AxisDialog& dialog = kDialogs[axis];
    const AutoGridAxis& settings = placer.CurrentAutoGrid().axes[axis];
    kernel.SetCaption(dialog.pitch, InchText(settings.pitch));
    kernel.SetCaption(dialog.origin, InchText(settings.origin));
    kernel.SetCaption(dialog.origin_setting, SettingText(settings.origin_as_setup));
    kernel.SetCaption(dialog.arrangement_setting, SettingText(settings.arrangement_as_setup));
    ShowArrangement(kernel, dialog, settings);
  }
  ShowReference(placer);
}

void ShowReference(Placer& placer) {
  const AutoGridRecord& record = placer.CurrentAutoGrid();
  placer.kernel.SetCaption(kComponentLabel, record.component_name);
  placer.kernel.SetCaption(kSymbolLabel, record.symbol_name);
  placer.kernel.SetCaption(kDirectionLabel, record.vertical ? "VERTICAL" : "HORIZONTAL");
}

void ToggleDirection(Placer& placer) {
  // This has to be a reference: the toggle must change the record, from which ShowReference then
  // reads the new value.
  bool& vertical = placer.CurrentAutoGrid().vertical;
  vertical = !vertical;
  ShowReference(placer);
}

void ToggleOriginSetting(Placer& placer, Axis axis) {
  bool& as_setup = placer.CurrentAutoGrid().axes[axis].origin_as_setup;
  as_setup = !as_setup;
  placer.kernel.SetCaption(kDialogs[axis].origin_setting, SettingText(as_setup));
}

void ToggleArrangementSetting(Placer& placer, Axis axis) {
  bool& as_setup = placer.CurrentAutoGrid().axes[axis].arrangement_as_setup;
  as_setup = !as_setup;
  placer.kernel.SetCaption(kDialogs[axis].arrangement_setting, SettingText(as_setup));
}

// The stored number is not converted, only read in another way: 250 columns turn into a clearance
// of 0.250 inch.
void ToggleCountOrClearance(Placer& placer, Axis axis) {
  AutoGridAxis& settings = placer.CurrentAutoGrid().axes[axis];
  settings.by_clearance = !settings.by_clearance;
  ShowArrangement(placer.kernel, kDialogs[axis], settings);
}

void AskArrangement(Placer& placer, Axis axis) {
  const AxisDialog& dialog = kDialogs[axis];
  AutoGridAxis& settings = placer.CurrentAutoGrid().axes[axis];
  // by_clearance settles both the question and the unit of the answer. A clearance may be
  // negative, because WithGap tests the pitch and not the gap.
  const auto typed = settings.by_clearance ? AskCoordinate(placer.console, dialog.clearance_prompt)
                                           : AskCount(placer.console, dialog.count_prompt);
  if (!typed) return;

  settings.arrangement = *typed;
  placer.kernel.SetCaption(dialog.arrangement_field.Below(), ArrangementText(settings) + kInchMark);
}

void AskOrigin(Placer& placer, Axis axis) {
  if (const auto origin = AskCoordinate(placer.console, kDialogs[axis].origin_prompt)) {
    SetOrigin(placer, axis, *origin);
  }
}

void AskPitch(Placer& placer, Axis axis) {
  // Unlike the other questions, this one changes the grid at once: the lines of this axis are made
  // anew from the pitch, and those of the other axis stay.
  const std::optional<int> typed = AskMils(placer.console, kDialogs[axis].pitch_prompt);
  if (!typed) return;

  AutoGridAxis& settings = placer.CurrentAutoGrid().axes[axis];
  // An answer of 0.05 inch, which is 50 mils, is raised to 100.
  settings.pitch = std::clamp(*typed, kLeastPitch, kLargestPitch);
  placer.kernel.SetCaption(kDialogs[axis].pitch, InchText(settings.pitch) + kInchMark);

  // With the origin on auto, the lines are laid out from 0. There is no component size here by
  // which to centre them, as AutoGridLines does.
  const int origin = settings.origin_as_setup ? settings.origin : 0;
  placer.CurrentLines()[axis] = EvenLines(origin, settings.pitch);
  placer.display.RedrawGridSymbol(placer.CurrentLines());
}

void PickOrigin(Placer& placer, Point cursor, PerAxis<bool> picked) {
  const auto& axes = placer.CurrentAutoGrid().axes;
  for (const Axis axis : kAxes) {
    // Puts the present origins in the menu, since the message below tells only where the cursor
    // would put them.
    placer.kernel.SetCaption(kDialogs[axis].origin_before_pick, InchText(axes[axis].origin));
  }

  const int grid = CursorGridStep(placer.kernel);
  // The cursor is snapped before the test, so it is the grid point that must lie within the board
  // area. Outside it, picking does not begin.
  if (!kBoardArea.Contains(placer.kernel.SnapPoint({}, cursor, grid))) {
    return placer.console.ErrorBeep();
  }

  // An axis that is not picked keeps its stored origin. With only X picked, both the message and
  // the result take X from the cursor and Y from the record.
  const auto origin_at = [&](Point at, Axis axis) {
    return picked[axis] ? Along(axis, at) : axes[axis].origin;
  };
  const auto point = PointLoop(placer.console, kOriginPointMenu, grid, [&](Point at) {
    placer.console.ShowMessage("X = " + InchText(origin_at(at, kX)) +
                               "  Y = " + InchText(origin_at(at, kY)));
  });
  // Nothing has been stored up to here, so ending without a point leaves both origins unchanged.
  if (!point) return;
  // Writes both axes; one that was not picked gets the value it already has.
  for (const Axis axis : kAxes) SetOrigin(placer, axis, origin_at(*point, axis));
}

// When the rows are refused, the new columns stay.
void GridFromSymbol(Placer& placer) {
  Console& console = placer.console;
  const std::optional<Point> size = ReferenceSize(placer);
  if (!size) return console.Tell("Can't find the symbol");
  // AsManyAsFit divides by the component's length, so a zero in either direction must stop here.
  if (size->x == 0 || size->y == 0) return console.Tell("Length of component is equal zero");

  const Point board = placer.kernel.GetBoardOutline().value_or(BoardOutline{}).box.Size();
  for (const Axis axis : kAxes) {
    // The setup's clearance is the least gap for an automatic count and for a typed one. WithGap
    // does not use it, since there the settings give the gap.
    const GridRoom room{Along(axis, board), Along(axis, *size), placer.setup.clearance[axis]};
    const auto lines = AutoGridLines(placer.CurrentAutoGrid().axes[axis], room);
    if (const auto* refusal = std::get_if<GridRefusal>(&lines)) {
      const bool too_many = *refusal == GridRefusal::kTooMany;
      // This leaves the loop as well, so an axis that comes after the refused one is not tried.
      return console.Tell(too_many ? kDialogs[axis].too_many : "Component is too big");
    }

    placer.CurrentLines()[axis] = std::get<LineList>(lines);
    placer.display.RedrawGridSymbol(placer.CurrentLines());
  }
}

}  // namespace etchwork::placement
