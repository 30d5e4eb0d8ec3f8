/*
 * Keeps one working copy of a menu set and walks through it. Load takes the file in parts: the
 * structure replaces the copy and empties its texts, after which captions and help texts fill in
 * what the structure named. Open, Back, Jump and SetParent move through the menus by a current
 * number and by parent links stored in the set itself. Captions belong to cells rather than to
 * items, so items that name the same cell share a text, and Column gathers it all for display.
 */
#include "host/screen/menus.h"

#include <algorithm>

#include "platform/text.h"

namespace etchwork::host {
namespace {

constexpr int kSetNameLength = 10;

// The trace width cells form a half-open range, so TraceWidthCell(kTraceWidthCount) is already
// outside it.
bool IsHostCell(CellHandle cell) {
  return cell == kMenuSetCell ||
         (cell >= TraceWidthCell(0) && cell < TraceWidthCell(kTraceWidthCount));
}

// As in `  .012"`.
std::string WidthCaption(int mils) {
  // The zeros in front guarantee three digits: 5 becomes "005", and 12 becomes "0012", of which
  // "012" is kept.
  return "  ." + LastCharacters("00" + std::to_string(mils), 3) + '"';
}

}  // namespace

void Menus::Drop() {
  set_ = {};
  loaded_ = false;
  current_ = 0;
}

bool Menus::Load(MenuPart part, const MenuSet& file, std::string_view name) {
  if (part == MenuPart::kMenus) {
    LoadStructure(file);
  } else if (!loaded_) {
    return false;
  } else if (part == MenuPart::kCaptions) {
    LoadCaptions(file);
  } else {
    LoadHelpTexts(file);
    SetCellText(kMenuSetCell, ToUpper(name));
  }
  return true;
}

void Menus::LoadStructure(const MenuSet& file) {
  set_ = file;
  // The texts go but the cells stay as keys. SetCellText refuses an unknown cell that is not the
  // host's, so these keys decide which captions can be loaded later.
  for (auto& [cell, text] : set_.cells) text.clear();
  for (auto& [number, menu] : set_.menus) {
    for (auto& entry : menu.items) {
      if (entry) entry->help.clear();
    }
  }
  loaded_ = true;
  current_ = 0;
}

void Menus::LoadCaptions(const MenuSet& file) {
  // A refusal is ignored on purpose of the loop: a caption for a cell that the structure did not
  // name is dropped, and the rest still load.
  for (const auto& [cell, text] : file.cells) SetCellText(cell, text);
}

void Menus::LoadHelpTexts(const MenuSet& file) {
  for (const auto& [number, menu] : file.menus) {
    for (int item = 0; item <= kLastItem; ++item) {
      if (menu.items[item]) SetHelp({number, item}, menu.items[item]->help);
    }
  }
}

MenuColumn Menus::Column() const {
  MenuColumn column;
  const Menu* menu = set_.Find(current_);
  // Without a current menu the loop does not run, and the column consists of default rows.
  for (int item = 0; menu && item <= kLastItem; ++item) {
    const auto& entry = menu->items[item];
    if (!entry) continue;
    column[item] = {.kind = entry->kind,
                    .caption = FirstCharacters(Caption({current_, item}), kCaptionWidth),
                    .help = entry->help,
                    .checked = CheckOf({current_, item}) != 0,
                    .selected = item != 0 && item == menu->selected};
  }
  return column;
}

std::pair<int, std::string> Menus::Shown() const { return {current_, Caption({current_, 0})}; }

bool Menus::Open(int menu) {
  Menu* opened = set_.Find(menu);
  if (!opened) return false;
  // A menu that is already on the way back keeps its parent. With the way 1, 2, 3, opening 1 from
  // 3 must not make 3 the parent of 1, or Back would go round in a circle.
  if (std::ranges::count(set_.WayBack(current_), menu) == 0) opened->parent = current_;
  current_ = menu;
  return true;
}

void Menus::Back() {
  // A menu without a parent is the end of the way, and Back stays there.
  if (const Menu* menu = set_.Find(current_)) current_ = menu->parent.value_or(current_);
}

bool Menus::Jump(int menu) {
  Menu* target = set_.Find(menu);
  if (!target) return false;
  // Without a parent the target becomes a new starting point: Back no longer leads out of it.
  target->parent.reset();
  current_ = menu;
  return true;
}

bool Menus::SetParent(int menu, int parent) {
  // Selecting the title tests that the menu has one and also clears the menu's selection, as 0
  // selects nothing.
  if (!Select({menu, 0})) return false;
  // A menu named as its own parent would make a circle of one, so this case becomes a jump, which
  // also changes the current menu.
  if (parent == menu) return Jump(menu);
  set_.Find(menu)->parent = parent;
  return true;
}

// A choice is marked and reported, a tool is marked without a report, and an action is reported
// without a mark. Links and the way back are dealt with here and give false, as does a missing
// item.
bool Menus::Pick(int item) {
  const MenuEntry* entry = set_.Find({current_, item});
  if (!entry) return false;

  const ItemKind kind = entry->kind;
  if (kind == ItemKind::kChoice || kind == ItemKind::kTool) Select({current_, item});
  if (kind == ItemKind::kLink) Open(entry->value);
  if (kind == ItemKind::kBack) Back();
  return kind == ItemKind::kAction || kind == ItemKind::kChoice;
}

void Menus::ToggleViewMenu() {
  // With no view menu in the set this comparison is false and so is the next test, so nothing
  // happens.
  if (set_.view_menu == current_) {
    Back();
  } else if (set_.view_menu) {
    Open(*set_.view_menu);
  }
}

bool Menus::Define(MenuItem item, ItemKind kind, int value, CellHandle cell) {
  MenuEntry* entry = set_.Find(item);
  if (!entry) return false;
  entry->kind = kind;
  entry->value = value;
  entry->cell = cell;
  return true;
}

bool Menus::Select(MenuItem item) {
  if (!set_.Find(item)) return false;
  set_.Find(item.menu)->selected = item.item;
  return true;
}

bool Menus::SetCheck(MenuItem item, int check) {
  MenuEntry* entry = set_.Find(item);
  if (!entry) return false;
  // A title takes no check mark, yet the call still gives true because the item exists.
  if (item.item != 0) entry->check = check & kChecked;
  return true;
}

int Menus::CheckOf(MenuItem item) const {
  const MenuEntry* entry = set_.Find(item);
  if (!entry) return 0;
  // In the menu that lists the layers, an action's mark comes from the layer table and its stored
  // check is ignored. Its value is the layer's index; one outside the table gives no mark.
  if (set_.layer_list != item.menu || entry->kind != ItemKind::kAction) return entry->check;

  const bool names_layer = entry->value >= 0 && entry->value < kLayerCount;
  return names_layer && layers_[entry->value].shown ? kChecked : 0;
}

bool Menus::SetHelp(MenuItem item, std::string_view text) {
  MenuEntry* entry = set_.Find(item);
  if (entry) entry->help = FirstCharacters(text, kLongestMenuText);
  return entry != nullptr;
}

// A host cell is among the set's cells only once a program has written to it.
std::optional<std::string> Menus::CellText(CellHandle cell) const {
  if (const auto found = set_.cells.find(cell); found != set_.cells.end()) return found->second;
  if (!IsHostCell(cell)) return std::nullopt;
  if (cell == kMenuSetCell) return Blanks(kSetNameLength);

  // The distance from the first width cell is the index of the width. The caption is made afresh
  // on each call and so follows the parameter, until a written text takes its place above.
  const WordParameter width = ParamTraceWidths(cell.number() - TraceWidthCell(0).number());
  return WidthCaption(parameters_.Get(ByteParameter{width.offset}));
}

bool Menus::SetCellText(CellHandle cell, std::string_view text) {
  if (!IsHostCell(cell) && !set_.cells.contains(cell)) return false;
  // The set's name is padded or cut to the same ten characters that CellText gives as blanks
  // before a name is written.
  set_.cells[cell] = cell == kMenuSetCell ? FixedWidth(text, kSetNameLength)
                                          : FirstCharacters(text, kLongestMenuText);
  return true;
}

std::string Menus::Caption(MenuItem item) const {
  const MenuEntry* entry = set_.Find(item);
  return entry ? CellText(entry->cell).value_or("") : "";
}

bool Menus::SetCaption(MenuItem item, std::string_view text) {
  const MenuEntry* entry = set_.Find(item);
  return entry && SetCellText(entry->cell, text);
}

}  // namespace etchwork::host
