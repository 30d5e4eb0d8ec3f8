/*
 * Turns menu selections and a one-element work list into the style, switches and radius that new
 * traces are drawn with. Each getter asks the kernel again, so a choice made in the middle of a
 * trace counts from the next call. The object itself holds only the direction of the last radius
 * step. The constructor fills whatever is still unset, and the radius caption is rewritten
 * whenever the radius changes.
 */
#include "editing/traces/drawing_settings.h"

#include "editing/traces/trace_menus.h"
#include "modules/grids.h"
#include "modules/layout_module.h"
#include "modules/menu_items.h"
#include "modules/units.h"

namespace etchwork::editing::traces {
namespace {

constexpr WorkListId kRadiusList{101};
constexpr int kDefaultRadius = 200;

}  // namespace

DrawingSettings::DrawingSettings(Kernel& kernel) : kernel_(kernel) {
  const MenuItem defaults[] = {
      {kSquareMenu, kOffItem},
      {kPinsOnlyMenu, kOffItem},
      {kRoundingMenu, kOffItem},
      WidthItem(kEditorWidthMenu, kernel.GetParameter(kParamTraceWidthIndex)),
      LayerItem(kEditorLayerMenu, Layer::kComponent),
  };
  for (const MenuItem item : defaults) {
    // 0 means that nothing is selected yet; any earlier choice is left as it is.
    if (kernel.SelectedItem(item.menu) == 0) kernel.SelectMenuItem(item);
  }

  if (!kernel.GetWorkElement(kRadiusList, 1)) {
    kernel.CreateWorkList(kRadiusList);
    kernel.InsertWorkElement(kRadiusList, {.c = kDefaultRadius});
  }
  ShowRadius();
}

// The width menu yields an index, not a width; the width itself is read from the parameter word
// for that index.
SegmentStyle DrawingSettings::Style() const {
  return {LayerOf(SelectedValue(kernel_, kEditorLayerMenu)),
          kernel_.GetParameterWord(ParamTraceWidths(SelectedValue(kernel_, kEditorWidthMenu)))};
}

bool DrawingSettings::PinsOnly() const { return IsSwitchedOn(kernel_, kPinsOnlyMenu); }

bool DrawingSettings::SquareCorners() const { return IsSwitchedOn(kernel_, kSquareMenu); }

bool DrawingSettings::Rounding() const { return IsSwitchedOn(kernel_, kRoundingMenu); }

int DrawingSettings::Radius() const {
  return kernel_.GetWorkElement(kRadiusList, 1).value_or(SlotElement{}).c;
}

void DrawingSettings::ChangeRadius(char key) {
  if (key != '+' && key != '-' && key != '*') return;
  // "*" leaves the direction alone and so repeats the last "+" or "-". After "-", on a grid of
  // 250, it takes a radius of 200 to 0, because the result of -50 is clamped.
  if (key != '*') radius_direction_ = key == '+' ? 1 : -1;

  const int step = radius_direction_ * (key == '*' ? CurrentGrid(kernel_) : 1);
  kernel_.SetWorkElement(kRadiusList, 1, std::clamp(Radius() + step, 0, kGreatestWord), 0);
  ShowRadius();
}

void DrawingSettings::ShowRadius() {
  // The cast keeps the fraction: with 1000 units per inch a radius of 200 reads 0.200.
  const double inches = static_cast<double>(Radius()) / UnitsSetup(kernel_).per_inch;
  kernel_.SetCaption({kRoundingMenu, kOnItem}, "ON R:" + FormatNumber(inches, 3));
}

}  // namespace etchwork::editing::traces
