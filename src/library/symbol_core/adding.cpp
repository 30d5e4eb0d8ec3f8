/*
 * Adds elements and pads to the symbol being edited, rewrites existing ones, and draws pad numbers
 * and name marks. Adding checks the range first, then stores, then draws, and gives nothing if a
 * step before the drawing fails. Schematic symbols and footprints share the pad record: for the
 * former its sizes hold the place and rotation of the entry's name.
 */
#include "library/symbol_core/adding.h"

#include <string>
#include <vector>
#include "library/default_pad.h"

namespace etchwork::library {

// Test the result for presence and not for its value, since it carries an index.
std::optional<int> AddElement(SymbolEditor& editor, const SymbolElement& element) {
  if (!editor.CheckElementRange(element)) return std::nullopt;
  editor.frame.speaker.Tone(kKeyClick);
  // Shows the layer, so that the new element does not land on a hidden one.
  editor.kernel.SetLayerShown(element.layer, true);

  const auto index = editor.kernel.AddSymbolElement(editor.symbol, element);
  if (index) {
    editor.DrawElement(*index);
  } else {
    editor.dialogue.AlertNoMoreItems();
  }
  return index;
}

std::optional<int> AddPad(SymbolEditor& editor, const PadRecord& pad) {
  Kernel& kernel = editor.kernel;
  if (!editor.CheckPointRange(pad.at)) return std::nullopt;
  editor.frame.speaker.Tone(kKeyClick);

  const bool added = editor.schematic ? kernel.AddSymbolEntry(editor.symbol, pad.at, pad.Name())
                                      : kernel.AddSymbolPad(editor.symbol, pad.at, pad.sizes);
  if (!added) {
    editor.dialogue.AlertNoMoreItems();
    return std::nullopt;
  }

  // The new pad is the last one, so the count is also its number.
  const int number = editor.PadCount();
  if (!editor.schematic) kernel.SetPadShape(editor.symbol, number, {pad.shape, kAllSquareBits});
  editor.DrawPad(number);
  // Set only after success, so a refused pad does not replace the remembered one.
  editor.last_pad = pad;
  return number;
}

PadRecord DefaultPad(SymbolEditor& editor, Point at) { return DefaultPad(editor.kernel, at); }

// With the pad at (100, 100) and its name at (110, 120), a move to (300, 100) takes the name to
// (310, 120). The offset needs the old position, so the pad's own is changed last. Saturation
// keeps a name near the limit from wrapping round.
PadRecord PadMovedTo(const SymbolEditor& editor, PadRecord pad, Point at) {
  if (editor.schematic) {
    const EntryName name = pad.Name();
    const Point moved = name.at + (at - pad.at);
    pad.sizes =
        EntryName{{SaturatedWord(moved.x), SaturatedWord(moved.y)}, name.rotation}.AsSizes();
  }
  pad.at = at;
  return pad;
}

void WriteElement(SymbolEditor& editor, const SymbolElement& element) {
  editor.kernel.SetElementGeometry(editor.symbol, element.index, element);
  editor.kernel.SetElementStyle(editor.symbol, element.index, element.layer, element.width,
                                element.rotation);
}

void WritePadPosition(SymbolEditor& editor, const PadRecord& pad) {
  editor.kernel.MoveSymbolPad(editor.symbol, pad.number, pad.at);
  // The name has a position of its own and would stay behind if only the pad were moved.
  if (editor.schematic) editor.kernel.SetEntryName(editor.symbol, pad.number, pad.Name());
}

void DrawPadNumber(SymbolEditor& editor, const PadRecord& pad) {
  const int gap = editor.Inches(0.01);
  editor.kernel.SetTextStyle(0, 0);
  editor.kernel.DrawText(pad.at + Point{gap, gap}, std::to_string(pad.number));
}

void DrawNameMark(SymbolEditor& editor, const EntryName& name) {
  constexpr int kMarkSize = 1;
  editor.kernel.SetTextStyle(name.rotation, kMarkSize);
  editor.kernel.DrawText(name.at, "PA");
}

// Hiding draws the same texts again with the erasing pen, so the flag must be switched before the
// pen is chosen.
void TogglePadNumbers(SymbolEditor& editor) {
  editor.numbers_shown = !editor.numbers_shown;
  editor.kernel.Redraw(editor.numbers_shown ? Pen::kDraw : Pen::kErase);
  for (const PadRecord& pad : editor.kernel.SymbolPads(editor.symbol)) DrawPadNumber(editor, pad);
}

void ToggleNameMarks(SymbolEditor& editor) {
  editor.name_marks_shown = !editor.name_marks_shown;
  editor.kernel.Redraw(editor.name_marks_shown ? Pen::kDraw : Pen::kErase);
  for (const PadRecord& pad : editor.kernel.SymbolPads(editor.symbol)) {
    // A footprint's pads have their sizes where an entry has the place of its name.
    DrawNameMark(editor, editor.schematic ? pad.Name() : EntryName{pad.at});
  }
}

}  // namespace etchwork::library
