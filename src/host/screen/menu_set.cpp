/*
 * Looks up menus and items without ever adding any, and follows the parents of a menu upwards.
 */
#include "host/screen/menu_set.h"

#include <algorithm>
#include <utility>

namespace etchwork::host {

const Menu* MenuSet::Find(int menu) const {
  const auto found = menus.find(menu);
  return found == menus.end() ? nullptr : &found->second;
}

const MenuEntry* MenuSet::Find(MenuItem item) const {
  const Menu* menu = Find(item.menu);
  // The range is tested first, as item numbers may come from programs.
  if (!menu || item.item < 0 || item.item > kLastItem) return nullptr;
  const auto& entry = menu->items[item.item];
  return entry ? &*entry : nullptr;
}

Menu* MenuSet::Find(int menu) { return const_cast<Menu*>(std::as_const(*this).Find(menu)); }

MenuEntry* MenuSet::Find(MenuItem item) {
  return const_cast<MenuEntry*>(std::as_const(*this).Find(item));
}

std::vector<int> MenuSet::WayBack(int menu) const {
  // A menu that does not exist still gives a way of itself alone.
  std::vector<int> way{menu};
  for (const Menu* at = Find(menu); at && at->parent; at = Find(*at->parent)) {
    // With 5 under 7 and 7 under 5, the way from 5 is 5, 7.
    if (std::ranges::count(way, *at->parent) != 0) break;
    way.push_back(*at->parent);
  }
  return way;
}

}  // namespace etchwork::host
