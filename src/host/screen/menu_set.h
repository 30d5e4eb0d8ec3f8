// A menu set as plain data: what its files describe, and what programs then change.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kernel/menus.h"

namespace etchwork::host {

inline constexpr int kLastMenu = 255;
inline constexpr int kLastItem = 18;
inline constexpr int kLongestMenuText = 80;  // Of a cell and of a help text.
inline constexpr int kCaptionWidth = 16;     // So much of a cell shows in the column.

// A check is two bits, and programs test for both.
inline constexpr int kChecked = 3;

// What picking an item does.
enum class ItemKind {
  kLabel,   // Nothing.
  kAction,  // It is reported.
  kChoice,  // It is selected and reported.
  kTool,    // It is selected; clicks in the view then report it.
  kLink,    // The menu in its value opens.
  kBack,    // The parent becomes current.
};

struct MenuEntry {
  ItemKind kind = ItemKind::kLabel;
  int value = 0;
  CellHandle cell;
  std::string help;
  int check = 0;
};

struct Menu {
  std::array<std::optional<MenuEntry>, kLastItem + 1> items;  // Item 0 holds the title.
  int selected = 0;
  std::optional<int> parent;
};

struct MenuSet {
  std::map<int, Menu> menus;
  std::map<CellHandle, std::string> cells;
  std::optional<int> view_menu;   // The right button opens it.
  std::optional<int> layer_list;  // The checks of its actions follow the layer table.

  // Null for what is not there.
  Menu* Find(int menu);
  const Menu* Find(int menu) const;
  MenuEntry* Find(MenuItem item);
  const MenuEntry* Find(MenuItem item) const;

  // The menu and then its ancestors, each once: programs can make parents run in a circle.
  std::vector<int> WayBack(int menu) const;
};

// The cell that an item has unless it shares another.
constexpr CellHandle OwnCell(MenuItem item) {
  return CellHandle(1000 + 20 * item.menu + item.item);
}

}  // namespace etchwork::host
