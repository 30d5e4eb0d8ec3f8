// The loaded menu set, the hot fields of the text screen, and the search for files.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/binding.h"
#include "platform/text_screen.h"

namespace etchwork {

// Items run from 1 at the bottom to 18. Item 0 stands for the menu itself.
struct MenuItem {
  int menu = 0;
  int item = 0;

  auto operator<=>(const MenuItem&) const = default;

  // The label under a field, which shows its value.
  constexpr MenuItem Below() const { return {menu, item - 1}; }
};

// A cell holds a caption. Several items may share one.
using CellHandle = Id<struct CellFamily>;

inline constexpr CellHandle kMenuSetCell{801};  // The set's name, in ten characters.
constexpr CellHandle TraceWidthCell(int index) { return CellHandle(780 + index); }

// All zero for an item that is not there.
struct MenuCell {
  CellHandle handle;
  int value = 0;
  bool checked = false;
};

enum class MenuPart { kMenus, kCaptions, kHelpTexts };  // ".MEN", ".TXT", ".CMT"
enum class ItemState { kLabel = 0, kAction = 16 };

struct HotField {
  int id = 0;
  int length = 0;
  TextPosition at;
  std::optional<TextPosition> second;  // Only handed back by the poll; `at` when there is none.
};

struct HotFieldEvent {
  bool picked = false;
  int id = 0;  // Of the current field, picked or not; 0 when there is none.
  TextPosition at;
  TextPosition second;
  std::string text;  // What a picked field shows.
};

class MenuCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  void DropMenuSet();
  bool LoadMenuPart(MenuPart part, std::string_view file);

  // One menu is current. Opening another remembers the way back, closing takes it, and a jump
  // leaves none.
  void OpenMenu(int menu);
  void CloseMenu();
  void JumpToMenu(int menu);

  // Also ends the menu's selection. A menu made its own parent is jumped to.
  void SetMenuParent(int menu, int parent);

  // An empty handle blanks the item.
  void DefineMenuItem(MenuItem item, ItemState state, int value, CellHandle caption);

  MenuCell GetMenuCell(MenuItem item);
  int SelectedItem(int menu);          // 0 when none is.
  void SelectMenuItem(MenuItem item);  // Item 0 selects none.
  void CheckMenuItem(MenuItem item, bool checked);
  void SetMenuItemState(MenuItem item, int state);  // State 0 ends its check and its selection.

  void SetCellText(CellHandle cell, std::string_view text);
  std::string GetCellText(CellHandle cell);

  // The same, by way of GetMenuCell. The caption of item 0 is the title.
  void SetCaption(MenuItem item, std::string_view text);
  std::string GetCaption(MenuItem item);
  bool ShowTextInField(int item_of_current_menu, std::string_view text);

  // The help text, in which programs also keep what is too long for a caption.
  void SetMenuItemText(MenuItem item, std::string_view text);
  std::string GetMenuItemText(MenuItem item);

  // Our kernel always shows the menus as they are, so these three have nothing to do.
  void RedrawMenuItem(MenuItem item);
  void RepaintMenu();
  void RefreshLayerMenu();

  // The program prints a field's label itself. Clearing the screen leaves the fields.
  void DefineHotField(const HotField& field);
  void DefineHotFieldMarked(const HotField& field);
  void ClearHotFields();
  void EnableHotField(int id, bool enabled);
  void SetCurrentHotField(int id);
  HotFieldEvent PollHotField();  // Returns at once.

  // The matching files, sorted: names of eight characters, without their extension.
  std::vector<std::string> FindFiles(std::string_view pattern);
};

}  // namespace etchwork
