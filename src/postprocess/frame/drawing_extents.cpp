/*
 * Works out the box of a drawing by starting from the outline of the current page and joining the
 * boxes of chosen symbols to it. DrawingExtents does the joining; the other functions choose the
 * symbols, and two of them also hide symbols.
 */
#include "postprocess/frame/drawing_extents.h"

#include "postprocess/frame/layer_view.h"

namespace etchwork::postprocess {
namespace {

void HideNotesAndDimensions(Kernel& kernel) {
  SetSymbolShown(kernel, kDesignNotesSymbol, false);
  SetSymbolShown(kernel, kDimensionSymbol, false);
}

}  // namespace

std::optional<Box> DrawingExtents(Kernel& kernel, const std::vector<SymbolId>& symbols) {
  const auto outline = kernel.GetBoardOutline();
  if (!outline) return std::nullopt;

  Box box = outline->box;
  for (const SymbolId symbol : symbols) {
    // A symbol that does not exist is passed over, so callers can list symbols without checking
    // for them.
    if (kernel.GetSymbol(symbol)) box = box.Joined(kernel.GetElementBox(symbol, kDrawnElements));
  }
  return box;
}

std::optional<Box> PenPlotExtents(Kernel& kernel, bool with_notes, bool with_dimensions) {
  // Tested before anything is hidden, so a page without an outline is left as it was.
  if (!kernel.GetBoardOutline()) return std::nullopt;

  std::vector<SymbolId> symbols;
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    symbols.push_back(CopperAreaSymbol(area));
    SetSymbolShown(kernel, symbols.back(), false);
  }
  if (with_notes) symbols.push_back(kDesignNotesSymbol);
  if (with_dimensions) symbols.push_back(kDimensionSymbol);
  HideNotesAndDimensions(kernel);
  return DrawingExtents(kernel, symbols);
}

std::optional<Box> DrillTemplateExtents(Kernel& kernel, Inches reference_shift) {
  const auto board = DrawingExtents(kernel);
  if (!board) return std::nullopt;

  HideNotesAndDimensions(kernel);
  // The outline was found above, so the result is used without a test. The reference point is
  // measured from the corner of the bare outline, not of the widened box: a shift of 1 inch each
  // way puts it 1000 mils to the left of that corner and below it.
  return DrawingExtents(kernel, {kDesignNotesSymbol, kDimensionSymbol})
      ->Joined(board->least - reference_shift.InMils());
}

std::optional<Box> GenericPlotExtents(Kernel& kernel, Layer layer) {
  std::vector<SymbolId> symbols{kAirgapMaskSymbol};
  if (IsPrintLayer(layer)) symbols.insert(symbols.end(), {kDesignNotesSymbol, kDimensionSymbol});
  // Goes by what is shown at the time of the call. After either function above has hidden the
  // notes and dimensions, they no longer count here.
  std::erase_if(symbols, [&](SymbolId symbol) { return !IsSymbolShown(kernel, symbol); });
  return DrawingExtents(kernel, symbols);
}

}  // namespace etchwork::postprocess
