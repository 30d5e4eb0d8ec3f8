/*
 * Lets the user drag texts, figures and names. Track polls the cursor until the click and hands
 * each place to a callback, which writes it straight into the kernel's data. The last call
 * therefore leaves the final place, with no separate step to store it. Texts and names are stored
 * in the figure's frame and need Unplace, while components move in page coordinates.
 */
#include "library/device_editor/moving.h"

#include <algorithm>

namespace etchwork::library::tanfel {
namespace {

constexpr int kCursorStep = 10;
constexpr Point kPinBoxReach{4, 4};
constexpr int kNameReach = 1;

// Calls `follow` with each place of the cursor, the last time with that of the click.
template <typename Follow>
void Track(DeviceEditor& editor, Follow follow) {
  editor.kernel.StartMenuInput();
  // The click is tested only after `follow` has run, so its place is passed on too.
  for (Event event; !event.ready;) {
    event = editor.Poll({.grid = kCursorStep});
    editor.kernel.Redraw(Pen::kOverlay);
    // Both coordinates are held within the board, even when the cursor leaves it.
    follow(Point{std::clamp(event.at.x, -kBoardLimit, kBoardLimit),
                 std::clamp(event.at.y, -kBoardLimit, kBoardLimit)});
  }
  editor.view.Redraw();
}

void MoveReferenceText(DeviceEditor& editor, int selector, Point cursor) {
  const auto reference = editor.drawing.Reference();
  if (!reference) return;
  const PickWindow window = editor.view.WindowAt(cursor);
  if (const auto picked = editor.drawing.PickAnnotationText(*reference, selector, window)) {
    DragText(editor, *picked);
  }
}

}  // namespace

void DragText(DeviceEditor& editor, const PickedText& picked) {
  Kernel& kernel = editor.kernel;
  const Figure& figure = picked.figure;
  const SymbolId symbol = figure.Annotations();
  // The link of a pin text or supply text is the number of its entry or pad, which finds the pin
  // to box.
  const auto pin = kernel.GetComponentPin({figure.id, picked.text.link});
  SymbolElement text = picked.text;

  // Without a class it is left out of the scene.
  constexpr int kClassAndMark = kAllElements | kMarkedElement;
  // The second value is the mask: the class bits are cleared and the mark is set. The drawing call
  // below then selects the text by its mark.
  kernel.SetElementFlags(symbol, text.index, {kMarkedElement, kClassAndMark});
  Track(editor, [&](Point cursor) {
    text.at = figure.placement.Unplace(cursor);
    kernel.SetElementGeometry(symbol, text.index, text);
    kernel.DrawSymbolElement(symbol, text.index, kMarkedElement, figure.placement);
    if (pin) kernel.DrawMarkerBox(pin->at, kPinBoxReach);
  });
  // Only the place in `text` has changed, so its flags are still the old ones. The same mask
  // restores the class and the earlier state of the mark.
  kernel.SetElementFlags(symbol, text.index, {text.flags, kClassAndMark});
}

void DragFigure(DeviceEditor& editor, const Figure& figure) {
  Kernel& kernel = editor.kernel;
  // Cleared during the drag and set afterwards, so a dragged figure ends up shown whatever it was
  // before.
  kernel.SetComponentFlags(figure.id, ClearBits(kComponentShown));
  Track(editor, [&](Point cursor) {
    kernel.MoveComponent(figure.id, cursor);
    kernel.RedrawComponent(figure.id);
  });
  kernel.SetComponentFlags(figure.id, SetBits(kComponentShown));
}

void MoveFigure(DeviceEditor& editor, Point cursor) {
  // Any pad or entry serves as a handle, so this moves the reference as well as a group.
  if (const auto pin = editor.drawing.PickDrawingItem(editor.view.WindowAt(cursor))) {
    DragFigure(editor, pin->figure);
  }
}

void MoveName(DeviceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto hit = kernel.PickComponentName(PickWindow::Around(cursor, kNameReach));
  // A name may belong to a component that is no figure of the drawing; that pick is dropped.
  const auto figure = hit ? editor.drawing.GetFigure(hit->component) : std::nullopt;
  if (!figure) return;

  Track(editor, [&](Point at) {
    kernel.MoveComponentName(figure->id, figure->placement.Unplace(at));
    kernel.DrawComponentName(figure->id);
  });
}

void MoveDeviceLabel(DeviceEditor& editor, Point cursor) {
  MoveReferenceText(editor, kLabels, cursor);
}

void MoveSupplyText(DeviceEditor& editor, Point cursor) {
  MoveReferenceText(editor, kPinTexts, cursor);
}

void MoveGroupText(DeviceEditor& editor, const Event& event) {
  // The class comes from the menu item, so one command serves the different kinds of group text.
  if (const auto picked =
          editor.drawing.PickGroupText(event.value, editor.view.WindowAt(event.at))) {
    DragText(editor, *picked);
  }
}

std::string AskLabel(DeviceEditor& editor, const Figure& figure) {
  editor.dialogue.ShowStatusNote(editor.drawing.Label(figure).value_or(SymbolElement{}).text);
  const Answer answer = editor.dialogue.PromptLine("New - ");
  editor.dialogue.ClearMessage();
  return answer.text;
}

void PlaceDeviceLabel(DeviceEditor& editor, Point cursor) {
  const auto reference = editor.drawing.Reference();
  const std::string text = reference ? AskLabel(editor, *reference) : "";
  // A missing reference also ends up here as an empty text, so the reference may be used below.
  if (text.empty()) return;

  const Point at = reference->placement.Unplace(cursor);
  if (const auto label = editor.drawing.SetLabel(*reference, at, text)) {
    // The drag needs the element as SetLabel returned it, with the index under which it is stored.
    DragText(editor, {*reference, *label});
  }
}

}  // namespace etchwork::library::tanfel
