/*
 * Adds, moves and deletes the pads of the edited symbol and places entry names. A pad added at the
 * cursor first gets its number from AddPad and then goes through the same drag as a pad that is
 * moved; typed pads are added at their coordinates without a drag. During a pad drag the symbol
 * itself holds the trial position, while a name drag works on a local copy that is stored only at
 * the end. Commands that run to their end finish through the shared clean-up of status note,
 * screen and memory display.
 */
#include "library/symbol_editor/pad_commands.h"

#include <string>

#include "library/symbol_core/adding.h"
#include "library/symbol_core/picking.h"
#include "library/symbol_core/pointing.h"
#include "platform/number_text.h"

namespace etchwork::library::sirmak {
namespace {

constexpr int kSamePosition = 1;
constexpr char kEndOfPads = '/';
constexpr std::string_view kCoordinateStarts = "-.0123456789";

// Tells whether the pad may be put down here, and reports the pad in the way if not.
bool IsPlaceFree(SymbolEditor& editor, int pad, Point at) {
  const PickWindow window = PickWindow::Around(at, kSamePosition);
  auto other = editor.kernel.PickSymbolPad(editor.symbol, window);
  // The drag writes each trial position into the symbol, so the moving pad can turn up in its own
  // window. With pad 3 dragged onto pad 5, a first pick that gives 3 is followed by one from
  // number 4 on, which can give 5.
  if (other && other->number == pad) {
    other = editor.kernel.PickSymbolPad(editor.symbol, window, pad + 1);
  }
  if (!other) return true;

  editor.Beep();
  editor.dialogue.ShowStatusNote("Entry/Pad #" + NumberText(other->number) + " same position");
  return false;
}

void FinishPadCommand(SymbolEditor& editor) {
  editor.dialogue.ShowStatusNote("");
  editor.RedrawScreen();
  editor.ReportMemory();
}

void DragPad(SymbolEditor& editor, const PadRecord& pad) {
  const Tracking tracking = {
      .follow = [&](Point at) { WritePadPosition(editor, PadMovedTo(editor, pad, at)); },
      .draw = [&](Point at) { editor.kernel.DrawPadMark(at); },
      .accepts = [&](Point at) { return IsPlaceFree(editor, pad.number, at); },
      .control_point_overrides = true,
  };
  // The follow step has been overwriting the stored position, so a drag that was not accepted has
  // to put the old record back.
  if (!TrackCursor(editor, tracking)) WritePadPosition(editor, pad);
  FinishPadCommand(editor);
}

// Nothing when the user has had enough.
std::optional<Point> AskPadPosition(SymbolEditor& editor, int number) {
  for (;;) {
    const Answer answer = editor.dialogue.PromptLine("X,Y" + editor.unit.Suffix() + " for entry" +
                                                     NumberText(number) + " - ");
    if (answer.empty()) continue;
    if (answer.First() == kEndOfPads) return std::nullopt;
    // The tail must be there too: "12" alone is refused, while "-5,20" makes a point. Both parts
    // are taken in the current unit and converted by it.
    if (kCoordinateStarts.find(answer.First()) != std::string_view::npos && answer.HasTail()) {
      return Point{editor.unit.Typed(TextValue(answer.Head())),
                   editor.unit.Typed(TextValue(answer.Tail()))};
    }
    editor.Beep();
    editor.dialogue.PromptLine("Invalid. <ENTER> to continue");
  }
}

// It has the default sizes, but the shape or the name's rotation of the pad last handled.
PadRecord TypedPad(SymbolEditor& editor, Point at) {
  PadRecord pad = DefaultPad(editor, at);
  pad.shape = editor.last_pad.shape;
  // In a schematic symbol the sizes hold the entry name instead, so they are replaced by a name at
  // the new pad with the rotation last used.
  if (editor.schematic) pad.sizes = EntryName{at, editor.last_pad.Name().rotation}.AsSizes();
  return pad;
}

}  // namespace

void AddPadAtCursor(SymbolEditor& editor, Point cursor) {
  PadRecord pad = DefaultPad(editor, editor.control_points.first.value_or(cursor));
  const auto number = AddPad(editor, pad);
  if (!number) return;
  // DragPad writes to the pad by its number, so the one that AddPad gave must be filled in first.
  pad.number = *number;
  DragPad(editor, pad);
}

void AddTypedPads(SymbolEditor& editor) {
  editor.dialogue.ShowStatusNote("Type X,Y coordinates or </> to exit");
  // The count is taken again on each pass, so with four pads the prompt asks for entry 5, and then
  // for 6.
  while (const auto at = AskPadPosition(editor, editor.PadCount() + 1)) {
    if (!AddPad(editor, TypedPad(editor, *at))) return editor.dialogue.ShowStatusNote("");
  }
  FinishPadCommand(editor);
}

void MovePad(SymbolEditor& editor, Point cursor) {
  if (const auto pad = PickPad(editor, cursor)) DragPad(editor, *pad);
}

void DeletePad(SymbolEditor& editor, Point cursor) {
  const auto pad = PickPad(editor, cursor);
  // The last pad is kept: a symbol with one pad is left as it is, without a message.
  if (!pad || editor.PadCount() == 1) return;
  editor.kernel.DeleteSymbolPad(editor.symbol, pad->number);
  FinishPadCommand(editor);
}

void MoveEntryName(SymbolEditor& editor, Point cursor) {
  if (!editor.name_marks_shown) ToggleNameMarks(editor);
  const auto pad = PickPad(editor, cursor);
  if (!pad) return;
  editor.dialogue.ShowMessage(EntryTitle(pad->number) + " <F9> to rotate");

  EntryName name = pad->Name();
  // Erases the mark at its old place, with the name as stored; from here on the mark is drawn by
  // the tracking.
  editor.kernel.Redraw(Pen::kErase);
  DrawNameMark(editor, name);
  const Tracking tracking = {
      .follow = [&](Point at) { name.at = at; },
      .draw =
          [&](Point) {
            DrawNameMark(editor, name);
            editor.kernel.DrawPadMark(pad->at);
          },
      .on_f9 = [&] { name.rotation = (name.rotation + 1) % 4; },
  };
  // The symbol sees the new place and rotation only here, so a drag that is broken off needs
  // nothing undone.
  if (TrackCursor(editor, tracking)) editor.kernel.SetEntryName(editor.symbol, pad->number, name);
  FinishPadCommand(editor);
}

}  // namespace etchwork::library::sirmak
