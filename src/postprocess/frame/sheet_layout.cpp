/*
 * Turns a sheet, a board size and the step and repeat values into rectangles, either as a page
 * outline or as a symbol. BuildSheetLayout makes the symbol anew from the sheet, the marker, the
 * copies and the block around them, and ShowSheetLayout then draws kSheetSymbol. Copies and block
 * both get their places from CopyCorner, so the block ends exactly where the last copy does unless
 * a coordinate is saturated.
 */
#include "postprocess/frame/sheet_layout.h"

namespace etchwork::postprocess {
namespace {

// The layers only give the rectangles their colours.
constexpr Layer kCopyLayer = LayerOf(0);
constexpr Layer kSheetLayer = LayerOf(1);
constexpr Layer kBlockLayer = LayerOf(2);

Point Scaled(const SheetLayout& layout, Inches size) {
  return (size * layout.scale).InSheetUnits();
}

// The drawing is brought to whole sheet units before it is scaled, so the size is rounded once
// before scaling and once after.
Point CopySize(const SheetLayout& layout) {
  return Scaled(layout, Inches::FromSheetUnits(layout.drawing.InSheetUnits()));
}

// From the origin marker. Each term is rounded by itself, so that the copies are evenly spaced.
Point CopyCorner(const SheetLayout& layout, int column, int row) {
  const Point pitch = CopySize(layout) + Scaled(layout, layout.steps.distance);
  const Point first = Scaled(layout, layout.steps.reference_shift);
  // The product is formed in 64 bits, so a large count cannot overflow before SaturatedWord
  // narrows the sum. With a first corner of 50 and a pitch of 1100, column 2 starts at 50 + 2 *
  // 1100 = 2250.
  return {SaturatedWord(first.x + std::int64_t{column} * pitch.x),
          SaturatedWord(first.y + std::int64_t{row} * pitch.y)};
}

bool AddRectangle(Frame& frame, SymbolId symbol, Point corner, Point size, Layer layer) {
  frame.speaker.Tone(kKeyClick);
  return frame.kernel.AddSymbolElement(symbol, SymbolElement::MakeRectangle(corner, size, layer, 0))
      .has_value();
}

bool AddCopies(Frame& frame, const SheetLayout& layout) {
  for (int row = 0; row < layout.steps.Rows(); ++row) {
    for (int column = 0; column < layout.steps.Columns(); ++column) {
      const Point corner = layout.offset.InSheetUnits() + CopyCorner(layout, column, row);
      if (!AddRectangle(frame, layout.symbol, corner, CopySize(layout), kCopyLayer)) return false;
    }
  }
  return true;
}

// Stops at the first part the kernel does not accept and returns false, which BuildSheetLayout
// reports to the user.
bool MakeLayoutSymbol(Frame& frame, const SheetLayout& layout) {
  Kernel& kernel = frame.kernel;
  kernel.DeleteSymbol(layout.symbol);
  if (!kernel.CreateSymbol("", layout.symbol)) return false;

  if (layout.sheet &&
      !AddRectangle(frame, layout.symbol, {}, layout.sheet->InSheetUnits(), kSheetLayer)) {
    return false;
  }

  const Point marker = layout.offset.InSheetUnits();
  if (!kernel.AddSymbolEntry(layout.symbol, marker, {marker})) return false;
  if (layout.shows_copies && !AddCopies(frame, layout)) return false;
  // Without a sheet the block takes the colour of the copies; the third colour is needed only when
  // the sheet is drawn too.
  return !layout.shows_block || AddRectangle(frame, layout.symbol, marker, layout.BlockSize(),
                                             layout.sheet ? kBlockLayer : kCopyLayer);
}

}  // namespace

// A size of 10000 by 8000 units gives a box from (5000, 4000) to (15000, 12000). If the far corner
// does not fit a word in either direction, both directions are centred, here from (-5000, -4000)
// to (5000, 4000).
Box PlotterFrameBox(Inches sheet) {
  const Point size = sheet.InSheetUnits();
  const Point half{size.x / 2, size.y / 2};
  const bool fits = FitsWord(half.x + size.x) && FitsWord(half.y + size.y);
  const Point corner = fits ? half : -half;
  return {corner, corner + size};
}

void MakePlotterFrame(Kernel& kernel, PageId page, Inches sheet) {
  const TraceId outline = OutlineOf(page);
  kernel.DeleteTrace(outline);
  kernel.CreateTrace(outline);

  const auto [least, greatest] = PlotterFrameBox(sheet);
  // The first corner is repeated at the end to close the outline.
  for (const Point corner :
       {least, Point{least.x, greatest.y}, greatest, Point{greatest.x, least.y}, least}) {
    kernel.AddTracePoint(outline, Anchor::At(corner), Layer::kComponentPrint, 0);
  }
}

// Measured from the marker, so the reference shift is part of it. With a shift of 50, a pitch of
// 1100 and copies 1000 wide, three columns give 50 + 2200 + 1000 = 3250.
Point SheetLayout::BlockSize() const {
  return CopyCorner(*this, steps.Columns() - 1, steps.Rows() - 1) + CopySize(*this);
}

bool BuildSheetLayout(Frame& frame, const SheetLayout& layout) {
  if (MakeLayoutSymbol(frame, layout)) return true;
  frame.dialogue.AlertSymbolLimit();
  return false;
}

void ShowSheetLayout(Kernel& kernel, Inches sheet) {
  // The symbol has the sheet's corner at its own origin, so moving it back by half the sheet
  // brings the middle there.
  const Placement centred{.origin = -(sheet * 0.5).InSheetUnits()};
  kernel.ClearView();
  kernel.Redraw(Pen::kDraw);
  kernel.DrawSymbolPads(kSheetSymbol, centred);
  kernel.DrawSymbolElements(kSheetSymbol, kAllElements, centred);
  kernel.BeginDraw();
  kernel.SetParameter(kParamNonBoardView, 1);
  kernel.SetParameterWord(kParamSymbolEditId, kSheetSymbol.number());
}

}  // namespace etchwork::postprocess
