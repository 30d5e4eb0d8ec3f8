/*
 * Searches the menus breadth first from the current one, one pick per level, and stops after the
 * first level that holds a wanted item.
 */
#include "host/frontends/script/menu_route.h"

#include <algorithm>
#include <optional>
#include <set>

namespace etchwork::host::script {
namespace {

struct Reached {
  int menu = 0;
  MenuRoute route;
};

// A menu off the way back takes its opener as parent, so its back item leads to nothing new.
std::optional<int> Destination(const MenuSet& set, MenuItem item,
                               const std::vector<int>& way_back) {
  // Dereferenced unchecked: the caller has already found the item.
  const MenuEntry& entry = *set.Find(item);
  if (entry.kind == ItemKind::kLink) return entry.value;
  const bool goes_back = entry.kind == ItemKind::kBack && std::ranges::count(way_back, item.menu);
  return goes_back ? set.Find(item.menu)->parent : std::nullopt;
}

}  // namespace

std::vector<MenuRoute> ShortestRoutes(const Menus& menus,
                                      const std::function<bool(MenuItem)>& wanted) {
  const MenuSet& set = menus.set();
  const std::vector<int> way_back = set.WayBack(menus.current());
  std::set<int> seen{menus.current()};
  std::vector<Reached> frontier{{menus.current(), {}}};
  std::vector<MenuRoute> found;

  // A level is finished before this test, so equally near items are all returned and PlanPick can
  // report the ambiguity.
  while (found.empty() && !frontier.empty()) {
    std::vector<Reached> next;
    for (const Reached& reached : frontier) {
      for (MenuItem item{reached.menu, kLastItem}; item.item >= 1; --item.item) {
        if (!set.Find(item)) continue;

        MenuRoute route = reached.route;
        route.push_back(item);
        if (wanted(item)) found.push_back(route);

        const auto menu = Destination(set, item, way_back);
        // A menu seen before is not entered again, which ends loops of links. The route may be
        // moved here because `found` has taken its own copy.
        if (menu && seen.insert(*menu).second) next.push_back({*menu, std::move(route)});
      }
    }
    frontier = std::move(next);
  }
  return found;
}

}  // namespace etchwork::host::script
