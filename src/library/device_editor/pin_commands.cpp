/*
 * Ties the pads of the footprint to group entries and supplies. An assignment lives in two places:
 * a pin text on the group, which names the pad, and the occupied state of the pad on the
 * reference. Commands that make or remove one must change both, while marks and swap levels only
 * rewrite the text. A supply lies on the reference alone and may share its pad with a group's pin,
 * with a warning.
 */
#include "library/device_editor/pin_commands.h"

#include "library/device_editor/moving.h"
#include "library/device_editor/reference_symbols.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

constexpr Point kCursorBoxReach{2, 2};

// A larger marker shows an assignment that was carried over from another footprint.
constexpr int kCarriedMarkerSide = 50;

// Draws a line from the pin to the cursor until the click, with the menus off. The place is not
// held within the board, as it only serves to pick a pad.
Point StretchBandFrom(DeviceEditor& editor, Point pin) {
  editor.kernel.StartMenuInput();
  for (;;) {
    const Event event = editor.kernel.PollEvent({.menus = false});
    if (event.ready) return event.at;
    editor.kernel.DrawLine(pin, event.at);
    editor.kernel.DrawMarkerBox(event.at, kCursorBoxReach);
  }
}

std::optional<PickedPin> PickPad(DeviceEditor& editor, Point cursor) {
  auto pin = editor.drawing.PickDrawingItem(editor.view.WindowAt(cursor));
  // The counterpart of picking a group: a hit on a group's entry counts as none.
  return pin && pin->figure.IsReference() ? pin : std::nullopt;
}

// Reads the pin back from its text, lets `change` alter it and writes a new text with the same
// link and place. Setting level 2 turns "14:-1(v)" into "14: 2(v)". A text that doesn't parse is
// left alone.
template <typename Change>
void ChangePinAt(DeviceEditor& editor, Point cursor, Change change) {
  const auto picked = editor.drawing.PickGroupText(kPinTexts, editor.view.WindowAt(cursor));
  auto pin = picked ? ParsePinText(picked->text.text) : std::nullopt;
  if (!pin) return;

  change(*pin);
  // Removed directly and not with DeletePinText, which would also free the pad although the
  // assignment stays.
  editor.kernel.DeleteSymbolElement(picked->figure.Annotations(), picked->text.index);
  editor.drawing.AddPinText(picked->figure, picked->text.link, picked->text.at, *pin);
}

int PadCount(Kernel& kernel) {
  return kernel.GetSymbol(kScratchSymbol).value_or(Symbol{}).pad_count;
}

bool CarryOver(Drawing& drawing, const Figure& reference, const SymbolElement& pin_text) {
  // The pad must exist on the new footprint and still be free. When two texts name the same pad,
  // the first takes it and the second is refused.
  const auto pin = ParsePinText(pin_text.text);
  return pin && drawing.IsPadFree(reference, pin->pad) &&
         drawing.OccupyPad(reference, pin->pad, kCarriedMarkerSide);
}

}  // namespace

void AssignPin(DeviceEditor& editor, Point cursor) {
  Drawing& drawing = editor.drawing;
  const auto entry = drawing.PickDrawingItem(editor.view.WindowAt(cursor));
  if (!entry || entry->figure.IsReference()) return;
  const Figure& group = entry->figure;
  // An entry holds one pin text at most, so the old assignment has to be deleted before another
  // can be made.
  if (drawing.Find(group, kPinTexts, entry->number)) {
    return editor.dialogue.BeepMessage("Already assigned ");
  }

  const auto pad = PickPad(editor, StretchBandFrom(editor, entry->at));
  if (!pad) return;
  if (!drawing.IsPadFree(pad->figure, pad->number)) {
    return editor.dialogue.BeepMessage("Pin occupied");
  }

  // The text starts on the pad, converted from the page into the group's frame.
  const auto text = drawing.AddPinText(group, entry->number, group.placement.Unplace(pad->at),
                                       {.pad = pad->number, .mark = editor.values.mark});
  if (!text) return;
  // Without room to occupy the pad, the text just added is taken back, so that no half of an
  // assignment remains.
  if (!drawing.OccupyPad(pad->figure, pad->number)) return drawing.DeletePinText(group, *text);

  // A supply on the pad doesn't prevent the assignment; the user is only told of it.
  if (const auto supply = drawing.Find(pad->figure, kPinTexts, pad->number)) {
    editor.dialogue.BeepMessage("Warning!: Used as " + supply->text);
  }
  DragText(editor, {group, *text});
}

void DeleteAssignment(DeviceEditor& editor, Point cursor) {
  if (const auto picked = editor.drawing.PickGroupText(kPinTexts, editor.view.WindowAt(cursor))) {
    editor.drawing.DeletePinText(picked->figure, picked->text);
  }
}

void MarkPinVisible(DeviceEditor& editor, Point cursor) {
  ChangePinAt(editor, cursor, [](GroupPin& pin) { pin.mark = PinMark::kVisible; });
}

void MarkPinInvisible(DeviceEditor& editor, Point cursor) {
  ChangePinAt(editor, cursor, [](GroupPin& pin) { pin.mark = PinMark::kInvisible; });
}

void SetSwapLevel(DeviceEditor& editor, Point cursor) {
  const int level = editor.values.swap_level;
  // Zero stands for a level that has not been set and is not written into a pin.
  if (level == 0) return editor.dialogue.BeepMessage("Set swap level value ");
  ChangePinAt(editor, cursor, [level](GroupPin& pin) { pin.swap_level = level; });
}

void ForbidSwapping(DeviceEditor& editor, Point cursor) {
  ChangePinAt(editor, cursor, [](GroupPin& pin) { pin.swap_level = kNotSwappable; });
}

void PlaceSupply(DeviceEditor& editor, const Event& event) {
  Drawing& drawing = editor.drawing;
  const auto pad = PickPad(editor, event.at);
  if (!pad) return;
  const Figure& reference = pad->figure;
  // A second supply on the pad is refused, but a pad that a group has is accepted with a warning.
  if (const auto supply = drawing.Find(reference, kPinTexts, pad->number)) {
    return editor.dialogue.BeepMessage("Already used as:" + supply->text);
  }
  if (!drawing.IsPadFree(reference, pad->number)) {
    editor.dialogue.BeepMessage("Warning!: Used as logic pin");
  }

  const std::string caption =
      FirstCharacters(editor.kernel.GetCaption(event.Picked()), kNameLength);
  const Point at = reference.placement.Unplace(event.at);
  if (const auto text = drawing.AddSupply(reference, pad->number, at, caption)) {
    DragText(editor, {reference, *text});
  }
}

void DeleteSupply(DeviceEditor& editor, Point cursor) {
  const auto reference = editor.drawing.Reference();
  if (!reference) return;
  const PickWindow window = editor.view.WindowAt(cursor);
  if (const auto picked = editor.drawing.PickAnnotationText(*reference, kPinTexts, window)) {
    editor.drawing.DeleteSupply(*reference, picked->text);
  }
}

void ChangeLayoutReference(DeviceEditor& editor) {
  Kernel& kernel = editor.kernel;
  Drawing& drawing = editor.drawing;
  // Taken before the question, because a successful load replaces the scratch symbol that is
  // counted.
  const int old_pad_count = PadCount(kernel);
  if (!AskLayoutReference(editor)) return;

  if (const auto old = drawing.Reference()) kernel.DeleteComponent(old->id);
  const auto reference = drawing.BuildReferenceView(editor.values.reference);
  // The user is asked only when the pad counts agree. If the reference could not be built, this is
  // false and the loop below drops every pin text.
  const bool same_pinout = reference && PadCount(kernel) == old_pad_count &&
                           editor.dialogue.PromptLine("Same Pinout ?  <Y/N> - ").IsYes();

  for (const Figure& group : drawing.Groups()) {
    for (const SymbolElement& text : kernel.SymbolElements(group.Annotations(), kPinTexts)) {
      // The new reference knows nothing of the old assignments, so each text that stays must
      // occupy its pad again.
      if (same_pinout && CarryOver(drawing, *reference, text)) continue;
      // DeletePinText would free the pad, which another text may have taken earlier in this loop.
      kernel.DeleteSymbolElement(group.Annotations(), text.index);
    }
  }
  if (reference) editor.view.Redraw();
}

}  // namespace etchwork::library::tanfel
