/*
 * Tidies a symbol in three separate steps: the attribute texts get their flags back, elements
 * without size are deleted, and the symbol is shifted so that pad 1 lies at the origin. The shift
 * is checked in full before its first write, so a refusal leaves both the symbol and the
 * components that use it as they were. On the layout side the connection numbers are then worked
 * out afresh, even if pad 1 was at the origin already.
 */
#include "library/symbol_core/clean_up.h"

#include "library/symbol_core/adding.h"
#include "library/symbol_core/connectivity.h"
#include "library/symbol_core/element_geometry.h"
#include "library/symbol_core/symbol_users.h"

namespace etchwork::library {
namespace {

std::string WordFor(ElementKind kind) {
  switch (kind) {
    case ElementKind::kLine:
      return "LINE";
    case ElementKind::kRectangle:
      return "RECT";
    case ElementKind::kArc:
      return "ARC";
    case ElementKind::kCircle:
      return "CIRCLE";
    case ElementKind::kText:
      break;
  }
  return "TXT";
}

Box SymbolExtents(Kernel& kernel, SymbolId symbol) {
  return kernel.GetPadBox(symbol).Joined(kernel.GetElementBox(symbol, kAllElements));
}

// The components that use the symbol follow, so that the board stays as it was.
bool ShiftSymbol(SymbolEditor& editor, Point offset) {
  Kernel& kernel = editor.kernel;
  const Box extents = SymbolExtents(kernel, editor.symbol);
  // The extents are a box, so if both of its corners stay inside the area, everything between them
  // does too.
  if (!kBoardArea.Contains(extents.least + offset) ||
      !kBoardArea.Contains(extents.greatest + offset)) {
    return false;
  }
  // Must come before the first write: without a plan for the users nothing may move.
  const auto users = PlanUserMoves(kernel, editor.symbol, offset);
  if (!users) return false;

  for (const PadRecord& pad : kernel.SymbolPads(editor.symbol)) {
    WritePadPosition(editor, PadMovedTo(editor, pad, pad.at + offset));
  }
  for (const SymbolElement& element : kernel.SymbolElements(editor.symbol)) {
    kernel.SetElementGeometry(editor.symbol, element.index, Shifted(element, offset));
  }
  MoveUsers(kernel, *users, offset);
  return true;
}

}  // namespace

void RestoreAttributeTexts(SymbolEditor& editor) {
  for (const int link : {kNameTextLink, kDescriptionTextLink, kReferencePointLink}) {
    if (const auto text = editor.kernel.FindSymbolElement(editor.symbol, 0, kAttributeText, link)) {
      editor.kernel.SetElementFlags(editor.symbol, text->index, {kAttributeText, kAllElements});
    }
  }
}

void RemoveDegenerateElements(SymbolEditor& editor) {
  for (const SymbolElement& element : editor.kernel.SymbolElements(editor.symbol)) {
    // A line whose two ends coincide, for example, is deleted and reported as "**LINE".
    if (!IsDegenerate(element)) continue;
    editor.kernel.DeleteSymbolElement(editor.symbol, element.index);
    editor.dialogue.ShowMessage("**" + WordFor(element.kind));
  }
}

void NormaliseSymbol(SymbolEditor& editor) {
  const auto first = editor.kernel.GetSymbolEntry(editor.symbol, 1);
  if (!first) return;
  // With pad 1 at (300, 200) the offset is (-300, -200), and a point at (350, 200) lands at (50,
  // 0). A refused shift ends the function here, so connectivity is left alone as well.
  if (first->at != Point{} && !ShiftSymbol(editor, -first->at)) {
    return editor.dialogue.ShowMessage("Too large to normalize");
  }
  if (!editor.schematic) EstablishConnectivity(editor.frame, editor.symbol);
}

}  // namespace etchwork::library
