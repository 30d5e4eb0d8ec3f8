// The picture of a sheet with the board's frames on it, in sheet units: the sheet as the outline of
// a job's page, and the frames as a symbol.
#pragma once

#include <optional>

#include "postprocess/frame/step_and_repeat.h"

namespace etchwork::postprocess {

// It lies half its size from the origin; a sheet too large for that is centred.
Box PlotterFrameBox(Inches sheet);

// Makes that box the outline of the page, which must be the current one.
void MakePlotterFrame(Kernel& kernel, PageId page, Inches sheet);

struct SheetLayout {
  SymbolId symbol = kSheetSymbol;

  // With a sheet the symbol shows that too, and the three kinds of rectangle differ in colour.
  std::optional<Inches> sheet;

  Inches offset;   // Of the origin marker.
  Inches drawing;  // The size of one copy, before scaling.
  double scale = 1;
  StepAndRepeat steps;

  bool shows_copies = true;
  bool shows_block = true;  // The rectangle around the marker and all copies.

  Point BlockSize() const;
};

// Makes the symbol anew. Tells the user when the library has no room for it.
[[nodiscard]] bool BuildSheetLayout(Frame& frame, const SheetLayout& layout);

// Puts the symbol on view in place of the board, with the middle of the sheet at the origin.
void ShowSheetLayout(Kernel& kernel, Inches sheet);

}  // namespace etchwork::postprocess
