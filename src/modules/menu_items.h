// Menu items as places where a program shows its settings and reads them back.
#pragma once

#include <string>
#include <string_view>

#include "kernel/layers.h"
#include "kernel/menus.h"

namespace etchwork {

// Keeps the first `kept` characters of the caption, such as "Dx:", and puts the value behind them.
void PrefixItemText(MenuCalls& kernel, MenuItem item, int kept, std::string_view value);

// The caption, or the help text, up to its first blank.
std::string ReadItemText(MenuCalls& kernel, MenuItem item);
std::string FetchMenuItemWord(MenuCalls& kernel, MenuItem item);

// The value of the menu's selected item; `otherwise` when none is selected.
int SelectedValue(MenuCalls& kernel, int menu, int otherwise = 0);

// A LAYERS menu lists the layers from component print, its top item, down to solder print.
inline constexpr int kTopLayerItem = 17;
constexpr MenuItem LayerItem(int menu, Layer layer) {
  return {menu, kTopLayerItem - LayerNumber(layer)};
}
constexpr Layer LayerOfItem(int item) { return LayerOf(kTopLayerItem - item); }

// A WIDTHS menu has the trace width of index k as its item k + 2.
constexpr MenuItem WidthItem(int menu, int index) { return {menu, index + 2}; }

// An on/off menu has "ON" as item 11 and "OFF" as item 10.
inline constexpr int kOffItem = 10;
inline constexpr int kOnItem = 11;
void SelectValueItem(MenuCalls& kernel, int menu, int value);
bool IsSwitchedOn(MenuCalls& kernel, int menu);

}  // namespace etchwork
