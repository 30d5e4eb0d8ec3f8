/*
 * Deletes the picked element, or shows or changes its style. A pick yields a copy of the element;
 * the commands alter that copy, and WriteStyle puts it back into the kernel under the element's
 * index. A failed pick leaves the symbol as it was.
 */
#include "library/symbol_editor/element_commands.h"

#include <string>

#include "library/symbol_core/editor_settings.h"
#include "library/symbol_core/picking.h"
#include "platform/number_text.h"

namespace etchwork::library::sirmak {
namespace {

bool IsText(const SymbolElement& element) { return element.kind == ElementKind::kText; }

// Such as the place of the component's name: every symbol must keep these.
bool IsAttributeText(const SymbolElement& element) {
  // The text must match and also have a link; one with link 0 is treated as ordinary text and may
  // be deleted.
  return IsText(element) && element.link != 0 && element.Matches(kAttributeText);
}

// The schematic side is tested first, because there the width is the number of a draw style. For
// outlines only the layer is named, without a width.
std::string StyleText(SymbolEditor& editor, const SymbolElement& element) {
  Kernel& kernel = editor.kernel;
  if (editor.schematic) return "Draw Style -" + NumberText(element.width);
  if (!IsConductor(element)) {
    return LayerTitle(kernel, kOutlineLayerMenu, element.layer) + " (Outlines !!)";
  }
  return LayerTitle(kernel, kSetLayerMenu, element.layer) + WidthText(element.width);
}

// Layer, width and rotation are written together, so the element must come from a pick with only
// the wanted fields changed. Its layer is switched on, or an element moved to a hidden layer would
// vanish from view.
void WriteStyle(SymbolEditor& editor, const SymbolElement& element) {
  editor.kernel.SetElementStyle(editor.symbol, element.index, element.layer, element.width,
                                element.rotation);
  editor.kernel.SetLayerShown(element.layer, true);
  editor.RedrawSymbol();
}

void WriteAndShowStyle(SymbolEditor& editor, const SymbolElement& element) {
  WriteStyle(editor, element);
  editor.dialogue.ShowMessage(StyleText(editor, element));
}

}  // namespace

void DeleteElement(SymbolEditor& editor, Point cursor) {
  editor.confirm_next_pick = true;
  const auto element = PickElementOfMode(editor, cursor);
  // Reset before the result is tested, so that a cancelled pick does not leave the next command
  // asking for confirmation.
  editor.confirm_next_pick = false;
  if (!element || IsAttributeText(*element)) return;

  editor.kernel.DeleteSymbolElement(editor.symbol, element->index);
  editor.RedrawSymbol();
  editor.ReportMemory();
}

void SwitchOutlineLayer(SymbolEditor& editor, Point cursor) {
  auto element = PickElementOfMode(editor, cursor);
  if (!element || IsAttributeText(*element)) return;
  element->layer = Mirrored(element->layer);
  WriteStyle(editor, *element);
}

void ShowElementStyle(SymbolEditor& editor, Point cursor) {
  if (const auto element = PickElement(editor, cursor)) {
    editor.dialogue.ShowMessage(StyleText(editor, *element));
  }
}

void ChangeTextSize(SymbolEditor& editor, const Event& event) {
  auto text = PickElement(editor, event.at, OfKind(ElementKind::kText));
  if (!text) return;
  // For a text, the width field holds its size.
  text->width = event.value;
  WriteAndShowStyle(editor, *text);
}

void ChangeWidth(SymbolEditor& editor, const Event& event) {
  // Texts are left out on the schematic side: their width is a size, and a draw style written
  // there would change it.
  const auto wanted = [&](const SymbolElement& element) {
    return !editor.schematic || !IsText(element);
  };
  auto element = PickElement(editor, event.at, {.wanted = wanted});
  if (!element) return;

  if (editor.schematic) {
    element->width = event.value;
  } else if (IsConductor(*element) && !IsText(*element)) {
    // On the layout side only conductors that are not texts get a new width. Other elements keep
    // theirs, but are still written back and their style is shown.
    element->width = TraceWidth(editor.kernel, event.value);
  }
  WriteAndShowStyle(editor, *element);
}

void ChangeConductorLayer(SymbolEditor& editor, const Event& event) {
  auto element = PickElement(editor, event.at);
  if (!element) return;
  // An outline keeps its layer, and the message then simply shows the style it has.
  if (IsConductor(*element)) element->layer = LayerOf(event.value);
  WriteAndShowStyle(editor, *element);
}

void ChangeTextLayer(SymbolEditor& editor, const Event& event) {
  auto text = PickElement(editor, event.at, OfKind(ElementKind::kText));
  if (!text) return;
  text->layer = LayerOf(event.value);
  WriteStyle(editor, *text);
  // The title comes from the text layer menu, which is why WriteAndShowStyle is not used here.
  editor.dialogue.ShowMessage(LayerTitle(editor.kernel, kSetTextLayerMenu, text->layer));
}

}  // namespace etchwork::library::sirmak
