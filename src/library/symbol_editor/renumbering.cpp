/*
 * Renumbers pads by moving copies, click by click, from a source symbol that holds the pads still
 * to be numbered to a target that holds those done. Until the last click the edited symbol is only
 * read, so F10 or a full library leaves it as it was. RenumberPads owns both temporary symbols and
 * deletes them whatever the outcome.
 */
#include "library/symbol_editor/renumbering.h"

#include "library/symbol_core/adding.h"
#include "library/symbol_core/command_loop.h"
#include "library/symbol_core/connectivity.h"
#include "library/symbol_core/pointing.h"
#include "library/symbol_editor/menus.h"
#include "platform/number_text.h"

namespace etchwork::library::sirmak {
namespace {

constexpr std::string_view kNoRoom = "Library Full";

// The sizes carry the name of a schematic entry too.
bool AppendPad(Kernel& kernel, SymbolId symbol, const PadRecord& pad, int number) {
  return kernel.AddSymbolPad(symbol, pad.at, pad.sizes) &&
         kernel.SetPadShape(symbol, number, {pad.shape, kAllSquareBits});
}

// In place, which needs no room and so cannot lose a pad.
void OverwritePads(Kernel& kernel, SymbolId symbol, SymbolId ordered) {
  // If old pad 3 was clicked first, it is number 1 in the ordered symbol, and so pad 1 here takes
  // over its place, sizes and shape.
  for (const PadRecord& pad : kernel.SymbolPads(ordered)) {
    kernel.MoveSymbolPad(symbol, pad.number, pad.at);
    kernel.SetPadValues(symbol, pad.number, pad.sizes);
    kernel.SetPadShape(symbol, pad.number, {pad.shape, kAllSquareBits});
  }
}

// Nothing after F10.
std::optional<PadRecord> PickNextPad(SymbolEditor& editor, SymbolId source, SymbolId target) {
  Kernel& kernel = editor.kernel;
  const auto show_new_numbers = [&] {
    for (const PadRecord& pad : kernel.SymbolPads(target)) {
      kernel.DrawPadMark(pad.at);
      DrawPadNumber(editor, pad);
    }
  };
  while (const auto click = WaitForClick(editor, show_new_numbers)) {
    // Only the source is searched, so a pad that already has its new number can't be picked again.
    const auto hit = kernel.PickSymbolPad(source, editor.view.WindowAt(*click));
    if (hit) return kernel.GetSymbolEntry(source, hit->number);
  }
  return std::nullopt;
}

void EraseOldNumber(SymbolEditor& editor, Point at) {
  // The edited symbol still has the old numbers, so it can tell which one was drawn at this place.
  const auto old = editor.kernel.PickSymbolPad(editor.symbol, PickWindow::Around(at, 0));
  editor.kernel.Redraw(Pen::kErase);
  if (old) DrawPadNumber(editor, {old->number, at});
}

// Gives the closing message.
std::string_view Renumber(SymbolEditor& editor, SymbolId source, SymbolId target) {
  Kernel& kernel = editor.kernel;
  for (const PadRecord& pad : kernel.SymbolPads(editor.symbol)) {
    if (!AppendPad(kernel, source, pad, pad.number)) return kNoRoom;
  }

  if (!editor.numbers_shown) TogglePadNumbers(editor);
  editor.dialogue.ShowStatusNote("<F10> to CANCEL");
  for (int number = 1; number <= editor.PadCount(); ++number) {
    editor.dialogue.ShowMessage("Select Pad/Entry No:" + NumberText(number));
    const auto pad = PickNextPad(editor, source, target);
    if (!pad) return "CANCELED";
    // The record is a copy, so it outlives the deletion and can go on to the target.
    kernel.DeleteSymbolPad(source, pad->number);
    if (!AppendPad(kernel, target, *pad, number)) return kNoRoom;
    EraseOldNumber(editor, pad->at);
  }

  OverwritePads(kernel, editor.symbol, target);
  // The pad numbers now belong to other places, so the connections of a footprint have to be found
  // anew.
  if (!editor.schematic) EstablishConnectivity(editor.frame, editor.symbol);
  return "Renumbering Executed";
}

}  // namespace

void RenumberPads(SymbolEditor& editor) {
  Kernel& kernel = editor.kernel;
  const auto source = kernel.CreateSymbol("@SRC");
  const auto target = kernel.CreateSymbol("@TRG");
  const std::string_view outcome = source && target ? Renumber(editor, *source, *target) : kNoRoom;
  // Each is tested by itself, as one may have been created and the other not.
  if (source) kernel.DeleteSymbol(*source);
  if (target) kernel.DeleteSymbol(*target);

  ShowModeMenu(editor, kPadMenu);
  editor.RedrawScreen();
  editor.dialogue.ShowStatusNote("");
  // Comes last, after the menu and the screen have been restored.
  editor.dialogue.ShowMessage(outcome);
}

}  // namespace etchwork::library::sirmak
