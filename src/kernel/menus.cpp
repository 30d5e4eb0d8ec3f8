/*
 * Wraps the kernel's menu, caption, hot field and file search codes in typed calls on one binding.
 * Captions live in cells, so reaching one takes two steps: GetMenuCell finds an item's handle, and
 * the cell calls then read or write the text. Text passes through the kernel string, set just
 * before a call or read just after it, while handles, values and picks come back in the event
 * fields.
 */
#include "kernel/menus.h"

#include "kernel/codes/display.h"
#include "kernel/codes/menus.h"

namespace etchwork {
namespace {

// Callers of ShowTextInField and FindFile always pass these; they mean nothing to the kernel.
constexpr int kFieldTextMode = 2;
constexpr int kFileSearchMode = 1;

template <typename... Values>
bool MenuOp(Binding& binding, MenuCode code, const Values&... values) {
  return binding.Call(Service::kMenuOp, code, values...);
}

void Define(Binding& binding, MenuCode code, const HotField& field) {
  // A field without a second position sends its own twice, so a poll can hand back both in either
  // case.
  const TextPosition second = field.second.value_or(field.at);
  MenuOp(binding, code, field.id, field.length, field.at.column, field.at.row, second.column,
         second.row);
}

}  // namespace

void MenuCalls::DropMenuSet() { MenuOp(binding_, MenuCode::kDropMenuSet); }

bool MenuCalls::LoadMenuPart(MenuPart part, std::string_view file) {
  binding_.PutKernelString(file);
  return MenuOp(binding_, MenuCode::kLoadMenuPart, part);
}

void MenuCalls::OpenMenu(int menu) { MenuOp(binding_, MenuCode::kMenuOp31, menu, MenuMove::kOpen); }

// Shares its code with OpenMenu; the move tells them apart, and a close names no menu, hence the
// 0.
void MenuCalls::CloseMenu() { MenuOp(binding_, MenuCode::kMenuOp31, 0, MenuMove::kClose); }

void MenuCalls::JumpToMenu(int menu) { MenuOp(binding_, MenuCode::kMenuOp38, menu); }

void MenuCalls::SetMenuParent(int menu, int parent) {
  // Item 0 stands for the menu and its value is the parent: SetMenuParent(5, 2) gives item 0 of
  // menu 5 the value 2 and no caption.
  DefineMenuItem({menu, 0}, ItemState::kLabel, parent, {});
}

void MenuCalls::DefineMenuItem(MenuItem item, ItemState state, int value, CellHandle caption) {
  MenuOp(binding_, MenuCode::kMenuOp20, item.menu, item.item, state, value, caption);
}

MenuCell MenuCalls::GetMenuCell(MenuItem item) {
  MenuOp(binding_, MenuCode::kGetMenuCell, item.menu, item.item);
  const EventResult& event = binding_.event();
  // The event's menu field has two meanings: for an item it is nonzero when checked, but for item
  // 0 it is the number of the selected item, so item 0 is never reported as checked.
  return {CellHandle(event.status), event.item_value, item.item != 0 && event.menu != 0};
}

int MenuCalls::SelectedItem(int menu) {
  // Asks about item 0, for which the event's menu field holds the selection.
  MenuOp(binding_, MenuCode::kGetMenuCell, menu, 0);
  return binding_.event().menu;
}

void MenuCalls::SelectMenuItem(MenuItem item) {
  MenuOp(binding_, MenuCode::kSelectMenuItem, item.menu, item.item);
}

void MenuCalls::CheckMenuItem(MenuItem item, bool checked) {
  MenuOp(binding_, MenuCode::kMenuOp37, item.menu, item.item, checked);
}

void MenuCalls::SetMenuItemState(MenuItem item, int state) {
  MenuOp(binding_, MenuCode::kMenuOp22, item.menu, item.item, state);
}

void MenuCalls::SetCellText(CellHandle cell, std::string_view text) {
  binding_.PutKernelString(text);
  MenuOp(binding_, MenuCode::kSetCellText, cell);
}

std::string MenuCalls::GetCellText(CellHandle cell) {
  MenuOp(binding_, MenuCode::kGetCellText, cell);
  return binding_.GetKernelString();
}

void MenuCalls::SetCaption(MenuItem item, std::string_view text) {
  // Writes to the cell, not the item, so every item that shares the cell changes its caption too.
  // The lookup finishes before SetCellText puts the text in the kernel string.
  SetCellText(GetMenuCell(item).handle, text);
}

std::string MenuCalls::GetCaption(MenuItem item) { return GetCellText(GetMenuCell(item).handle); }

bool MenuCalls::ShowTextInField(int item_of_current_menu, std::string_view text) {
  binding_.PutKernelString(text);
  return binding_.Call(Service::kDisplayOp, DisplayCode::kShowTextInField, item_of_current_menu,
                       kFieldTextMode);
}

void MenuCalls::SetMenuItemText(MenuItem item, std::string_view text) {
  binding_.PutKernelString(text);
  MenuOp(binding_, MenuCode::kSetMenuItemText, item.menu, item.item);
}

std::string MenuCalls::GetMenuItemText(MenuItem item) {
  MenuOp(binding_, MenuCode::kGetMenuItemText, item.menu, item.item);
  return binding_.GetKernelString();
}

void MenuCalls::RedrawMenuItem(MenuItem item) {
  MenuOp(binding_, MenuCode::kRedrawMenuItem, item.menu, item.item);
}

void MenuCalls::RepaintMenu() { MenuOp(binding_, MenuCode::kMenuOp35); }

void MenuCalls::RefreshLayerMenu() { MenuOp(binding_, MenuCode::kMenuOp42); }

void MenuCalls::DefineHotField(const HotField& field) {
  Define(binding_, MenuCode::kDefineHotField, field);
}

void MenuCalls::DefineHotFieldMarked(const HotField& field) {
  Define(binding_, MenuCode::kDefineHotFieldMarked, field);
}

// Uses the defining code with id 0 and kAllHotFields in the place of a length, so one call clears
// them all.
void MenuCalls::ClearHotFields() { MenuOp(binding_, MenuCode::kDefineHotField, 0, kAllHotFields); }

void MenuCalls::EnableHotField(int id, bool enabled) {
  MenuOp(binding_, MenuCode::kEnableHotField, id, enabled);
}

void MenuCalls::SetCurrentHotField(int id) { MenuOp(binding_, MenuCode::kSetCurrentHotField, id); }

HotFieldEvent MenuCalls::PollHotField() {
  MenuOp(binding_, MenuCode::kPollHotField);
  const EventResult& event = binding_.event();
  const bool picked = event.event_ready != 0;
  // The kernel string is read only after a pick; otherwise the text stays empty, while the id and
  // positions are filled in regardless.
  return {.picked = picked,
          .id = event.item,
          .at = {event.y, event.x},
          .second = {event.item_value, event.menu},
          .text = picked ? binding_.GetKernelString() : ""};
}

std::vector<std::string> MenuCalls::FindFiles(std::string_view pattern) {
  binding_.PutKernelString(pattern);
  std::vector<std::string> names;
  // The pattern is put in the kernel string once, and each name found comes back through that same
  // string, so it is copied before the next step. The first failing step ends the loop; if that is
  // kFirst, the list is empty.
  for (auto step = FileSearch::kFirst; MenuOp(binding_, MenuCode::kFindFile, step, kFileSearchMode);
       step = FileSearch::kNext) {
    names.push_back(binding_.GetKernelString());
  }
  return names;
}

}  // namespace etchwork
