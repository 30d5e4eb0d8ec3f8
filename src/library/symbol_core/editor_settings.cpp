/*
 * Translates between the settings in the parameter store, the menus where they are chosen, and the
 * styles that new elements get. SettingOf ties each menu to its parameter, and choosing, marking
 * and the text style all go through it. The styles are read from the store at each call, so a
 * choice takes effect with the next element.
 */
#include "library/symbol_core/editor_settings.h"

#include "modules/menu_items.h"
#include "platform/text.h"

namespace etchwork::library {
namespace {

constexpr auto& kSettings = kParamSymbolEditorSettings;

Layer LayerSetting(Kernel& kernel, ByteParameter setting) {
  return LayerOf(kernel.GetParameter(setting));
}

ByteParameter SettingOf(const SymbolEditor& editor, int menu) {
  switch (menu) {
    case kConductorLayerMenu:
      return kSettings.conductor_layer;
    case kOutlineLayerMenu:
      return kSettings.outline_layer;
    case kTextLayerMenu:
      return kSettings.schematic_text_layer;
    default:
      // The width menu means two things: on the schematic side its value is the width itself, on
      // the layout side an index that TraceWidth must look up.
      return editor.schematic ? kSettings.outline_width : kSettings.conductor_width_index;
  }
}

}  // namespace

Style OutlineStyle(SymbolEditor& editor) {
  return {LayerSetting(editor.kernel, kSettings.outline_layer),
          editor.kernel.GetParameter(kSettings.outline_width)};
}

Style StyleOfMode(SymbolEditor& editor) {
  // Outlines store their width directly; in the other modes the stored value is an index into the
  // board's table.
  if (editor.mode == EditMode::kOutlines) return OutlineStyle(editor);
  Kernel& kernel = editor.kernel;
  return {LayerSetting(kernel, kSettings.conductor_layer),
          TraceWidth(kernel, kernel.GetParameter(kSettings.conductor_width_index))};
}

Style TextStyle(SymbolEditor& editor) {
  // Only the schematic side has a text layer of its own; on the layout side texts share the
  // outline layer.
  const int menu = editor.schematic ? kTextLayerMenu : kOutlineLayerMenu;
  return {LayerSetting(editor.kernel, SettingOf(editor, menu)),
          editor.kernel.GetParameter(kSettings.text_size)};
}

int TraceWidth(Kernel& kernel, int index) {
  // An index past the table gives width 0. The slot counts its elements from 1, so index 0 reads
  // element 1.
  if (index >= kTraceWidthCount) return 0;
  return kernel.GetSlotElement(kTraceWidthSlot, index + 1).value_or(SlotElement{}).c;
}

void SaveEditorSettings(SymbolEditor& editor) {
  Kernel& kernel = editor.kernel;
  kernel.SelectMenuItem(WidthItem(kWidthMenu, kernel.GetParameter(SettingOf(editor, kWidthMenu))));

  for (const int menu : {kConductorLayerMenu, kOutlineLayerMenu}) {
    const Layer layer = LayerSetting(kernel, SettingOf(editor, menu));
    kernel.SelectMenuItem(LayerItem(menu, layer));
    kernel.SetLayerShown(layer, true);
  }
  // After the loop, once both layers have been switched on.
  kernel.RefreshLayerMenu();
  if (editor.schematic) kernel.SelectMenuItem(LayerItem(kTextLayerMenu, TextStyle(editor).layer));
}

void ChooseSetting(SymbolEditor& editor, const Event& event) {
  // Stored first, because SaveEditorSettings reads the parameters back to mark the menus.
  editor.kernel.SetParameter(SettingOf(editor, event.menu), event.value);
  editor.kernel.CloseMenu();
  SaveEditorSettings(editor);
}

std::string LayerTitle(Kernel& kernel, int menu, Layer layer) {
  constexpr int kTitleLength = 10;
  return FirstCharacters(kernel.GetCaption(LayerItem(menu, layer)), kTitleLength);
}

std::string WidthText(int mils) {
  constexpr int kDecimals = 3;
  const auto text = [&](const Units& units) {
    return FormatNumber(units.Shown(mils), kDecimals) + std::string(units.Sign());
  };
  return " WIDTH=" + text({.inches = true}) + "/" + text({.inches = false});
}

}  // namespace etchwork::library
