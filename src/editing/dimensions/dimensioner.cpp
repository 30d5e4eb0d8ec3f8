/*
 * Sets up a dimensioning run and gives its commands their common steps. The constructor readies
 * the kernel and the symbol, reads the stored settings and turns most of them into menu
 * selections, which Settings() reads back whenever a command asks; the arrow measures stay in
 * fields. A command takes a number from NewGroup, adds its elements under it and closes with
 * EndDimensionCommand. That number ties the elements together, so DeleteGroup can remove them as
 * one.
 */
#include "editing/dimensions/dimensioner.h"

#include "library/symbol_core/adding.h"
#include "library/symbol_core/pointing.h"
#include "modules/grids.h"
#include "platform/text.h"

namespace etchwork::editing::dimensions {
namespace {

constexpr library::EditorOptions kEditor = {
    .view_menu = kViewMenu,
    .grid_menu = kGridMenu,
    .memory_caption = "",
    .zoom_parameter = kParamViewZoom,
};

// Another program's scratch slot, which would otherwise linger.
constexpr SlotId kScratchSlot{2011};

// The items that show the settings.
constexpr int kItemAboveSizes = 13;         // Size s is item 13 - s of menus 67 and 69.
constexpr int kAutomaticDecimalsItem = 10;  // d decimals are item 10 - d.
constexpr MenuItem kUnitMarkItem{kUnitMarkMenu, 10};
constexpr MenuItem kNoUnitMarkItem{kUnitMarkMenu, 8};
constexpr MenuItem kArrowLengthLabel{kSettingsMenu, 8};
constexpr MenuItem kArrowWidthLabel{kSettingsMenu, 6};
constexpr MenuItem kInchItem{kUnitMenu, 13};
constexpr MenuItem kMillimetreItem{kUnitMenu, 14};
constexpr MenuItem kShownItem{kVisibilityMenu, 11};
constexpr MenuItem kTrueWidthItem{kDisplayMenu, 7};
constexpr MenuItem kThinLinesItem{kDisplayMenu, 5};

constexpr int kLabelWidth = 8;
constexpr int kHeightWidth = 7;

// The hidden bit is cleared on an existing symbol too, so dimensions hidden earlier show again at
// the start, in agreement with the visibility item that the constructor selects.
void FindOrCreateSymbol(Kernel& kernel) {
  if (!kernel.GetSymbol(kDimensionSymbol)) kernel.CreateSymbol("@DIM", kDimensionSymbol);
  kernel.SetSymbolFlags(kDimensionSymbol, ClearBits(kSymbolHidden));
}

}  // namespace

Dimensioner::Dimensioner(Frame& program_frame)
    : frame(program_frame), kernel(frame.kernel), dialogue(frame.dialogue), editor(frame, kEditor) {
  // Sizes count from 1, so entry 0 stays unused. ShowMeasures reads these heights and must not run
  // before they are filled.
  for (int size = 1; size <= kLargestTextSize; ++size) {
    text_heights_[size] = kernel.GetTextSize(size).Character().y;
  }
  editor.symbol = kDimensionSymbol;
  editor.unit.per_inch = kMilsPerInch;
  editor.unit.inches = kernel.GetParameter(kParamInchUnits) != 0;
  kernel.DeleteSlot(kScratchSlot);
  kernel.SetParameter(kParamNonBoardView, 0);
  FindOrCreateSymbol(kernel);

  const DimensionSettings settings = ReadDimensionSettings(frame);
  arrow_length = settings.arrow_length;
  half_width = settings.half_width;

  frame.LoadMenuFiles("TORNEB");
  kernel.RefreshLayerMenu();
  editor.view.RestoreZoom();
  editor.grids.ShowGridItems();
  const bool true_widths = kernel.GetParameter(kParamDisplayToggles.true_widths) != 0;
  kernel.SelectMenuItem(true_widths ? kTrueWidthItem : kThinLinesItem);
  kernel.SelectMenuItem(kShownItem);
  kernel.SelectMenuItem(editor.unit.inches ? kInchItem : kMillimetreItem);
  // Sizes run against the item numbers: size 1 is item 12 and size 7 is item 6. From here on the
  // menu holds the choice.
  kernel.SelectMenuItem({kTextSizeMenu, kItemAboveSizes - settings.text_size});
  kernel.SelectMenuItem({kExtraSizeMenu, kItemAboveSizes - settings.extra_size});
  kernel.SelectMenuItem({kDecimalsMenu, kAutomaticDecimalsItem - settings.decimals});
  kernel.SelectMenuItem(settings.unit_mark ? kUnitMarkItem : kNoUnitMarkItem);
  ShowMeasures();

  editor.RedrawScreen();
  ShowDimensionSymbol(*this);
  kernel.SelectMenuItem({kMainMenu, 0});
  kernel.OpenMenu(kMainMenu);
  dialogue.ClearMessage();
}

// None when no item is selected; otherwise the value of the cell, which is not the item's number:
// size 3 sits at item 10.
std::optional<int> Dimensioner::SelectedValue(int menu) {
  const int item = kernel.SelectedItem(menu);
  if (item == 0) return std::nullopt;
  return kernel.GetMenuCell({menu, item}).value;
}

DimensionSettings Dimensioner::Settings() {
  const DimensionSettings defaults;
  // A missing selection and a value out of range both give the default, so callers can rely on the
  // ranges.
  const auto within = [](std::optional<int> value, int least, int most, int otherwise) {
    return value && *value >= least && *value <= most ? *value : otherwise;
  };
  return {
      .text_size = within(SelectedValue(kTextSizeMenu), 1, kLargestTextSize, defaults.text_size),
      .extra_size = within(SelectedValue(kExtraSizeMenu), 1, kLargestTextSize, defaults.extra_size),
      .decimals = within(SelectedValue(kDecimalsMenu), 0, kMostDecimals, defaults.decimals),
      .unit_mark = SelectedValue(kUnitMarkMenu).value_or(0) != 0,
      .arrow_length = arrow_length,
      .half_width = half_width,
  };
}

ValueStyle Dimensioner::Style() {
  return {.decimals = Settings().decimals, .inches = editor.unit.inches};
}

void Dimensioner::ShowMeasures() {
  const library::TypedUnit& unit = editor.unit;
  // Takes mils, so the arrow measures are scaled from inches first. The default half width of
  // 0.025 goes in doubled, as 50 mils.
  const auto measure = [&](double mils, int width) {
    return RightAligned(unit.Format(mils), width) + std::string(unit.Sign());
  };
  for (int size = 1; size <= kLargestTextSize; ++size) {
    const std::string caption =
        "Size " + std::to_string(size) + measure(text_heights_[size], kHeightWidth);
    kernel.SetCaption({kTextSizeMenu, kItemAboveSizes - size}, caption);
    kernel.SetCaption({kExtraSizeMenu, kItemAboveSizes - size}, caption);
  }
  kernel.SetCaption(kArrowLengthLabel, measure(arrow_length * kMilsPerInch, kLabelWidth));
  kernel.SetCaption(kArrowWidthLabel, measure(2 * half_width * kMilsPerInch, kLabelWidth));
}

void Dimensioner::SetDisplayUnit(bool inches) {
  editor.unit.inches = inches;
  ShowMeasures();
}

void ShowDimensionSymbol(Dimensioner& dims) { dims.editor.RedrawSymbol(); }

Event PollWhilePlacing(Dimensioner& dims) {
  Event event = dims.kernel.PollEvent({.grid = CurrentGrid(dims.kernel)});
  // Limited after the snap, so a point at the edge may lie off the grid but not outside the area.
  event.at = NearestPoint(kBoardArea, event.at);
  library::ViewWhilePicking(dims.editor, event);
  return event;
}

int NewGroup(Dimensioner& dims) { return dims.kernel.NewLinkNumber(kDimensionSymbol).value_or(1); }

bool AddDimensionElement(Dimensioner& dims, SymbolElement element, int group) {
  // Replaces whatever layer and line width the caller gave; a text alone keeps its width.
  element.layer = kDimensionLayer;
  if (element.kind != ElementKind::kText) element.width = 0;
  const auto index = library::AddElement(dims.editor, element);
  if (!index) return false;
  // DeleteGroup searches by this mark together with the link; without both, the element would
  // outlast its dimension.
  dims.kernel.SetElementFlags(kDimensionSymbol, *index,
                              {kDimensionElement, kDimensionElement | kOrdinaryElement});
  dims.kernel.SetElementLink(kDimensionSymbol, *index, group);
  return true;
}

void AddDimensionLines(Dimensioner& dims, const std::vector<Segment>& lines, int group) {
  for (const Segment& line : lines) {
    AddDimensionElement(dims, SymbolElement::MakeLine(line.from, line.to, kDimensionLayer, 0),
                        group);
  }
}

void DeleteGroup(Dimensioner& dims, int group) {
  Kernel& kernel = dims.kernel;
  int start = 0;
  // Each search goes on from the index just deleted, not from 0. The highlighting comes before the
  // deletion because it needs the element to be there still.
  while (const auto element =
             kernel.FindSymbolElement(kDimensionSymbol, start, kDimensionElement, group)) {
    dims.editor.HighlightElement(element->index);
    kernel.DeleteSymbolElement(kDimensionSymbol, element->index);
    start = element->index;
  }
  ShowDimensionSymbol(dims);
}

// The control points are dropped, so the next command does not start with these.
void EndDimensionCommand(Dimensioner& dims) {
  dims.editor.control_points.Clear();
  dims.kernel.OpenMenu(kAddMenu);
}

}  // namespace etchwork::editing::dimensions
