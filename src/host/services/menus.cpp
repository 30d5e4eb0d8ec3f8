// MenuOp: menus, hot fields, the layer table, data slots and the search for files.
#include "kernel/codes/menus.h"

#include "host/screen/menu_file.h"
#include "host/screen/polls.h"
#include "host/services/services.h"
#include "host/services/slots.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

// The elements of a braced list are evaluated from left to right, so the menu is taken before the
// item. Ordinary function arguments would give no such order.
MenuItem TakeItem(Call& call) { return {call.TakeNumber(), call.TakeNumber()}; }

// Calls give the column first.
TextPosition TakePosition(Call& call) {
  // The column needs a local of its own because the result wants the row first: a call that gives
  // 10 and then 4 means row 4, column 10.
  const int column = call.TakeNumber();
  return {call.TakeNumber(), column};
}

bool LoadMenuPart(KernelState& state, Call& call) {
  const auto part = call.Take<MenuPart>();
  if (part < MenuPart::kMenus || part > MenuPart::kHelpTexts) return false;

  const std::string path = CutAtBlank(call.text);
  // Only a name that passes IsPlainName gets the program directory in front; other paths are read
  // as given.
  const std::string home =
      IsPlainName(path) ? state.system_strings[SystemString::kProgramDirectory] : "";
  const MenuFile file = ReadMenuFile(state.files, home + path);
  // A file with a mistake stops before Load, so the menus already in place stay as they are.
  return file.mistake.empty() && state.menus.Load(part, file.set, SplitPath(path).name);
}

// The menu number is taken in either case, because the move comes after it; going back ignores it.
bool OpenOrCloseMenu(Menus& menus, Call& call) {
  const int menu = call.TakeNumber();
  if (call.Take<MenuMove>() == MenuMove::kOpen) return menus.Open(menu);
  menus.Back();
  return true;
}

// Item 0 stands for the menu itself. Its value is the number of the parent menu, so menu 5, item
// 0, value 2 puts menu 5 under menu 2, and the cell handle is not taken.
bool DefineMenuItem(Menus& menus, Call& call) {
  const MenuItem item = TakeItem(call);
  const bool is_label = call.Take<ItemState>() == ItemState::kLabel;
  const int value = call.TakeNumber();
  if (item.item == 0) return menus.SetParent(item.menu, value);
  return menus.Define(item, is_label ? ItemKind::kLabel : ItemKind::kAction, value,
                      call.Take<CellHandle>());
}

// The meaning of the two event words depends on the item: for item 0 they carry the parent and the
// selected item of the menu, for others the value and the check. They are written on failure too,
// with 0 for the cell and the value.
bool GetMenuCell(const Menus& menus, Call& call) {
  const MenuItem item = TakeItem(call);
  const MenuEntry* entry = menus.set().Find(item);
  call.own_status = entry ? LowWord(entry->cell.number()) : 0;

  if (entry && item.item == 0) {
    const Menu& menu = *menus.set().Find(item.menu);
    call.event.item_value = LowWord(menu.parent.value_or(0));
    call.event.menu = LowWord(menu.selected);
  } else {
    call.event.item_value = entry ? LowWord(entry->value) : 0;
    call.event.menu = LowWord(menus.CheckOf(item));
  }
  return entry != nullptr;
}

// State 0 also takes the selection away if it rests on this item: with item 3 selected, setting
// item 3 to 0 selects item 0, while setting item 2 to 0 leaves 3 selected.
bool SetMenuItemState(Menus& menus, Call& call) {
  const MenuItem item = TakeItem(call);
  const int state = call.TakeNumber();
  if (!menus.SetCheck(item, state)) return false;
  // Following the result of Find without a test relies on SetCheck refusing a menu that does not
  // exist.
  if (state == 0 && menus.set().Find(item.menu)->selected == item.item) {
    menus.Select({item.menu, 0});
  }
  return true;
}

// Unlike SetMenuItemState, this leaves the selection alone when the check is cleared.
bool CheckMenuItem(Menus& menus, Call& call) {
  const MenuItem item = TakeItem(call);
  return menus.SetCheck(item, call.TakeSwitch() ? kChecked : 0);
}

// An unknown handle and an empty cell both give an empty text; the returned value tells them
// apart.
bool GetCellText(const Menus& menus, Call& call) {
  const auto text = menus.CellText(call.Take<CellHandle>());
  call.text = text.value_or("");
  return text.has_value();
}

bool GetMenuItemText(const Menus& menus, Call& call) {
  const MenuEntry* entry = menus.set().Find(TakeItem(call));
  call.text = entry ? entry->help : "";
  return entry != nullptr;
}

bool ShowStatusText(KernelState& state, Call& call) {
  // Compared before SetStatusLine, which would make the two equal. Help is hidden for a new,
  // non-empty line; clearing the line or repeating it does not hide help.
  if (!call.text.empty() && call.text != state.picture.status_line())
    state.input.HideHelp(state.menus.Shown());
  state.picture.SetStatusLine(call.text);
  state.input.NoteLine(call.text);
  return true;
}

// Both positions are taken even for the call that clears, as they are part of the initialiser. Id
// 0 alone does not clear: the length must be kAllHotFields too.
bool DefineHotField(HotFields& fields, Call& call) {
  const HotField field{call.TakeNumber(), call.TakeNumber(), TakePosition(call),
                       TakePosition(call)};
  if (field.id == 0 && field.length == kAllHotFields) {
    fields.Clear();
  } else {
    fields.Define(field);
  }
  return true;
}

bool EnableHotField(HotFields& fields, Call& call) {
  const int id = call.TakeNumber();
  return fields.Enable(id, call.TakeSwitch());
}

// Succeeds whether or not a field was picked; event_ready carries that answer. The words menu and
// item_value are borrowed for the column and row of the second position, and the text is left
// alone when nothing was picked.
bool ReportHotField(KernelState& state, Call& call) {
  const HotFieldEvent event = PollHotField(state.input, state.hot_fields, state.text_screen);
  call.event = {.event_ready = event.picked,
                .item = LowWord(event.id),
                .menu = LowWord(event.second.column),
                .item_value = LowWord(event.second.row),
                .x = LowWord(event.at.column),
                .y = LowWord(event.at.row)};
  if (event.picked) call.text = event.text;
  return true;
}

// kFirst runs the search and replaces the list kept in the state; later calls take the next name
// from it. With two files found, the first two calls succeed and the third returns false.
bool FindFile(KernelState& state, Call& call) {
  if (call.Take<FileSearch>() == FileSearch::kFirst) {
    // A search that fails counts as one that found nothing, which also drops names left from an
    // earlier search.
    const std::vector<std::string> names = state.files.Search(call.text).value_or({});
    state.found_files.assign(names.begin(), names.end());
  }
  if (state.found_files.empty()) return false;

  call.text = FixedWidth(ToUpper(SplitPath(state.found_files.front()).name), kNameLength);
  state.found_files.pop_front();
  return true;
}

// Null for a number outside 0 to `last`.
LayerDisplay* TakeLayerEntry(LayerTable& layers, Call& call, int last) {
  const int number = call.TakeNumber();
  return number >= 0 && number <= last ? &layers[number] : nullptr;
}

bool GetLayerShown(LayerTable& layers, Call& call) {
  const LayerDisplay* layer = TakeLayerEntry(layers, call, kOutlineEntry);
  if (!layer) return false;
  call.event.x = layer->shown;
  call.event.y = LowWord(layer->colour);
  call.event.menu = LowWord(LayerFilter::Any().number());
  return true;
}

bool SetLayerShown(LayerTable& layers, Call& call) {
  // The limit here is the last layer, whereas GetLayerShown and SetLayerColour go up to
  // kOutlineEntry.
  LayerDisplay* layer = TakeLayerEntry(layers, call, kLayerCount - 1);
  if (layer) layer->shown = call.TakeSwitch();
  return layer != nullptr;
}

bool SetLayerColour(LayerTable& layers, Call& call) {
  LayerDisplay* layer = TakeLayerEntry(layers, call, kOutlineEntry);
  if (layer) layer->colour = call.TakeNumber();
  return layer != nullptr;
}

}  // namespace

bool ServeMenuOp(KernelState& state, Call& call) {
  using enum MenuCode;
  Menus& menus = state.menus;

  // clang-format off
  switch (call.Take<MenuCode>()) {
    case kCreateSlot:           return CreateSlot(state.slots, call);
    case kFindSlot:             return FindSlot(state.slots, call);
    case kDeleteSlot:           return DeleteSlot(state.slots, call);
    case kGetSlotElement:       return GetSlotElement(state.slots, call);
    case kPutSlotElement:       return PutSlotElement(state.slots, call);
    case kSlotOp2:              return FindSlotElementByC(state.slots, call);
    case kSlotOp6:              return SetSlotElement(state.slots, call);
    case kSlotOp7:              return DeleteSlotElement(state.slots, call);
    case kSlotOp12:             return FindSlotElement(state.slots, call);

    case kDropMenuSet:          menus.Drop(); return true;
    case kLoadMenuPart:         return LoadMenuPart(state, call);
    case kMenuOp31:             return OpenOrCloseMenu(menus, call);
    case kMenuOp38:             return menus.Jump(call.TakeNumber());
    case kMenuOp20:             return DefineMenuItem(menus, call);
    case kGetMenuCell:          return GetMenuCell(menus, call);
    case kSelectMenuItem:       return menus.Select(TakeItem(call));
    case kMenuOp22:             return SetMenuItemState(menus, call);
    case kMenuOp37:             return CheckMenuItem(menus, call);
    case kSetCellText:          return menus.SetCellText(call.Take<CellHandle>(), call.text);
    case kGetCellText:          return GetCellText(menus, call);
    case kSetMenuItemText:      return menus.SetHelp(TakeItem(call), call.text);
    case kGetMenuItemText:      return GetMenuItemText(menus, call);
    case kShowStatusText:       return ShowStatusText(state, call);
    case kRedrawMenuItem:
    case kMenuOp35:
    case kMenuOp42:             return true;  // The column is always up to date.

    case kDefineHotField:
    case kDefineHotFieldMarked: return DefineHotField(state.hot_fields, call);
    case kEnableHotField:       return EnableHotField(state.hot_fields, call);
    case kSetCurrentHotField:   return state.hot_fields.MakeCurrent(call.TakeNumber());
    case kPollHotField:         return ReportHotField(state, call);

    case kGetLayerShown:        return GetLayerShown(state.layers, call);
    case kSetLayerShown:        return SetLayerShown(state.layers, call);
    case kSetLayerColour:       return SetLayerColour(state.layers, call);

    case kFindFile:             return FindFile(state, call);
    default:                    return false;
  }
  // clang-format on
}

}  // namespace etchwork::host
