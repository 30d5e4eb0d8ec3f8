/*
 * Shows or changes the layers and widths of the elements in a box. The commands that change
 * something hand a small function to one shared routine, which selects the box, applies the
 * function to the elements found and writes them back. Showing goes through the elements one at a
 * time and waits for a click at each.
 */
#include "library/blocks/style_changes.h"

#include <functional>
#include <string>

#include "library/blocks/box_contents.h"
#include "library/blocks/box_selection.h"
#include "library/symbol_core/adding.h"
#include "library/symbol_core/editor_settings.h"
#include "library/symbol_core/element_geometry.h"
#include "library/symbol_core/pointing.h"

namespace etchwork::library::gosten {
namespace {

// `selector` narrows down what is found in the box. `change` edits the element in place and may
// leave it alone; it is written back either way.
void Restyle(BlockEditor& editor, const Event& command, int selector,
             const std::function<void(SymbolElement&)>& change) {
  const auto box = SelectBlockBox(editor, command);
  if (!box) return;
  for (SymbolElement& element : FindInBox(editor, *box, selector)) {
    change(element);
    // Comes after the change, so that the new layer is the one switched on and the element does
    // not vanish from view.
    editor.kernel.SetLayerShown(element.layer, true);
    WriteElement(editor, element);
  }
  editor.Finish();
}

std::string StyleText(BlockEditor& editor, const SymbolElement& element) {
  const std::string layer = LayerTitle(editor.kernel, kSetLayerMenu, element.layer);
  return !editor.schematic && IsConductor(element) ? layer + WidthText(element.width) : layer;
}

}  // namespace

void ShowStyles(BlockEditor& editor, const Event& command) {
  const auto box = SelectBlockBox(editor, command);
  if (!box) return;
  for (const SymbolElement& element : FindInBox(editor, *box, kBodyElements)) {
    editor.dialogue.ShowMessage(StyleText(editor, element));
    const auto light_up = [&] {
      editor.kernel.DrawSymbolElement(editor.symbol, element.index, kAllElements);
    };
    // A false answer ends the round before the last element.
    if (!WaitForClick(editor, light_up)) break;
  }
  editor.kernel.SelectMenuItem({command.menu, 0});
  editor.ReportMemory();
}

void SwitchOutlineLayers(BlockEditor& editor, const Event& command) {
  Restyle(editor, command, kDrawnElements,
          [](SymbolElement& element) { element.layer = Mirrored(element.layer); });
}

void ChangeLayers(BlockEditor& editor, const Event& command) {
  Restyle(editor, command, kBodyElements,
          [&](SymbolElement& element) { element.layer = LayerOf(command.value); });
}

void ChangeTextLayers(BlockEditor& editor, const Event& command) {
  // The selector lets in more than texts, so the kind is tested here.
  Restyle(editor, command, kBodyElements, [&](SymbolElement& element) {
    if (element.kind == ElementKind::kText) element.layer = LayerOf(command.value);
  });
}

void ChangeWidths(BlockEditor& editor, const Event& command) {
  // The tool's value is a line style on the schematic side and is used as it stands; on the board
  // side it is looked up as a trace width.
  const int width = editor.schematic ? command.value : TraceWidth(editor.kernel, command.value);
  Restyle(editor, command, kBodyElements, [&](SymbolElement& element) {
    // What a text has for a width is its size.
    if (element.kind == ElementKind::kText) return;
    element.width = width;
    if (editor.schematic) element.layer = LayerOf(0);
  });
}

}  // namespace etchwork::library::gosten
