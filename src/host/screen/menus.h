// The loaded menu set at work: its texts and marks, and the way from menu to menu.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/screen/layer_table.h"
#include "host/screen/menu_set.h"
#include "host/screen/parameter_store.h"

namespace etchwork::host {

// One item as the user sees it.
struct MenuRow {
  ItemKind kind = ItemKind::kLabel;
  std::string caption;  // Cut to kCaptionWidth.
  std::string help;
  bool checked = false;
  bool selected = false;

  bool operator==(const MenuRow&) const = default;
};

// By item, the title being item 0. A missing item is an empty label.
using MenuColumn = std::array<MenuRow, kLastItem + 1>;

// What gives false was asked about a missing menu, item or cell, and has changed nothing.
class Menus {
 public:
  Menus(const ParameterStore& parameters, const LayerTable& layers)
      : parameters_(parameters), layers_(layers) {}

  void Drop();

  // Takes one column of a menu file: its structure, its captions or its help texts. The structure
  // comes first, and the help texts complete the set and give it its name.
  bool Load(MenuPart part, const MenuSet& file, std::string_view name);

  const MenuSet& set() const { return set_; }
  int current() const { return current_; }
  MenuColumn Column() const;                  // Of the current menu.
  std::pair<int, std::string> Shown() const;  // The current menu's number and title.

  bool Open(int menu);
  void Back();
  bool Jump(int menu);
  bool SetParent(int menu, int parent);

  // What the user does: picks an item of the current menu, or presses the right button. Pick says
  // whether the program is to hear of it.
  bool Pick(int item);
  void ToggleViewMenu();

  bool Define(MenuItem item, ItemKind kind, int value, CellHandle cell);
  bool Select(MenuItem item);
  bool SetCheck(MenuItem item, int check);
  int CheckOf(MenuItem item) const;
  bool SetHelp(MenuItem item, std::string_view text);

  std::optional<std::string> CellText(CellHandle cell) const;
  bool SetCellText(CellHandle cell, std::string_view text);

  // The text of the item's cell: empty when it has none, and false when there is none to write.
  std::string Caption(MenuItem item) const;
  bool SetCaption(MenuItem item, std::string_view text);

 private:
  void LoadStructure(const MenuSet& file);
  void LoadCaptions(const MenuSet& file);
  void LoadHelpTexts(const MenuSet& file);

  const ParameterStore& parameters_;
  const LayerTable& layers_;
  MenuSet set_;
  bool loaded_ = false;
  int current_ = 0;
};

}  // namespace etchwork::host
