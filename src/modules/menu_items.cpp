/*
 * Settings live in the menus themselves: a value is written behind a caption's prefix and read
 * back as a first word, or taken from whichever item is selected.
 */
#include "modules/menu_items.h"

#include "platform/text.h"

namespace etchwork {

void PrefixItemText(MenuCalls& kernel, MenuItem item, int kept, std::string_view value) {
  kernel.SetCaption(item, FirstCharacters(kernel.GetCaption(item), kept).append(value));
  kernel.RedrawMenuItem(item);
}

std::string ReadItemText(MenuCalls& kernel, MenuItem item) {
  return CutAtBlank(kernel.GetCaption(item));
}

std::string FetchMenuItemWord(MenuCalls& kernel, MenuItem item) {
  return CutAtBlank(kernel.GetMenuItemText(item));
}

int SelectedValue(MenuCalls& kernel, int menu, int otherwise) {
  const int item = kernel.SelectedItem(menu);
  // Item 0 means no selection, so no cell is read for it.
  return item == 0 ? otherwise : kernel.GetMenuCell({menu, item}).value;
}

void SelectValueItem(MenuCalls& kernel, int menu, int value) {
  // Value 0 selects item 10 and value 1 item 11.
  kernel.SelectMenuItem({menu, kOffItem + value});
}

bool IsSwitchedOn(MenuCalls& kernel, int menu) { return kernel.SelectedItem(menu) == kOnItem; }

}  // namespace etchwork
