/*
 * Writes the BLOCKS section of a drawing, which defines each shape once for later insertion.
 * BlockWriter goes through the symbols in use, the ground planes, the two drawings, the trace ends
 * and the via, as far as the chosen contents ask for them. The helpers above it draw single
 * elements and pads, either as centre lines and marks or in their true widths. Block names come
 * from shared functions, so that whoever inserts a block can form the same name.
 */
#include "exchange/dxf/blocks.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace etchwork::exchange::dxf {
namespace {

constexpr int kPadMarkReach = 20;
constexpr int kViaMarkRadius = 15;
// Angles count in quarters of a degree. A smaller step gives a smoother arc but more chords in the
// file.
constexpr int kChordAngle = 12;  // Three degrees.
constexpr int kWidestTrace = 255;

constexpr Layer kAMiddleLayer = LayerOf(3);

// In the order of the drawing's pad layers.
constexpr Layer kPadLayers[] = {Layer::kComponentMask, Layer::kComponent, kAMiddleLayer,
                                Layer::kSolder, Layer::kSolderMask};

void WriteCentreLine(DxfFile& file, const SymbolElement& element, int line_type) {
  const Stroke stroke{LayerNumber(element.layer), line_type};
  switch (element.kind) {
    case ElementKind::kLine:
      return file.DxfLine({element.at, element.to}, stroke);
    case ElementKind::kRectangle:
      return file.DxfRectangle(element.at, element.extent, stroke);
    case ElementKind::kArc:
      return file.DxfArc(element.AsArc(), stroke);
    case ElementKind::kCircle:
      return file.DxfCircle(element.at, element.radius, stroke);
    // Text is left out of the blocks.
    case ElementKind::kText:
      return;
  }
}

void WriteRoundEnded(DxfFile& file, const Segment& line, int width, int layer) {
  // The disks round off the ends, and are left out if no segment was written.
  if (!file.DxfWideSegment(line, width, layer)) return;
  file.DxfDisk(line.from, width, layer);
  file.DxfDisk(line.to, width, layer);
}

void WriteWideArc(DxfFile& file, const Arc& arc, int width, int layer) {
  // A negative sweep is turned into a forward one: start 100 with sweep -30 runs from 70 to 100.
  // The chords are then 70 to 82, 82 to 94 and 94 to 100, the last one cut short by std::min. The
  // round ends of the chords fill the gaps at the joints.
  const int start = arc.start + std::min(arc.sweep, 0);
  const int end = start + std::abs(arc.sweep);
  for (int angle = start; angle < end; angle += kChordAngle) {
    const Segment chord{PointOnCircle(arc.centre, arc.radius, angle),
                        PointOnCircle(arc.centre, arc.radius, std::min(angle + kChordAngle, end))};
    WriteRoundEnded(file, chord, width, layer);
  }
}

void WriteWideConductor(DxfFile& file, const SymbolElement& element) {
  const int layer = LayerNumber(element.layer);
  // A line of width 0 is not drawn, while a rectangle is filled whatever its width.
  if (element.kind == ElementKind::kLine && element.width != 0) {
    WriteRoundEnded(file, {element.at, element.to}, element.width, layer);
  } else if (element.kind == ElementKind::kRectangle) {
    file.DxfSolidBox(element.at, element.extent, layer);
  } else if (element.kind == ElementKind::kArc) {
    WriteWideArc(file, element.AsArc(), element.width, layer);
  }
}

// An upright cross for the first pad, a diagonal one for the others.
void WritePadMark(DxfFile& file, const PadRecord& pad) {
  constexpr Point kUprightArms[] = {{0, -1}, {1, 0}};
  constexpr Point kDiagonalArms[] = {{1, 1}, {1, -1}};
  // Both lists need the same length, or the conditional would yield a pointer that cannot be
  // looped over.
  for (const Point arm : pad.number == 1 ? kUprightArms : kDiagonalArms) {
    file.DxfLine({pad.at - arm * kPadMarkReach, pad.at + arm * kPadMarkReach}, {kFirstPadLayer});
  }
}

void WritePadShapes(DxfFile& file, const PadRecord& pad) {
  for (int index = 0; index < std::ssize(kPadLayers); ++index) {
    const int size = pad.sizes.On(kPadLayers[index]);
    if (size != 0 && pad.IsSquareOn(kPadLayers[index])) {
      // The pad's position is its centre, but the box wants a corner: size 30 at x = 100 starts at
      // 85. Halving as a double leaves the rounding of odd sizes to Round.
      const Point corner{Round(pad.at.x - size / 2.0), Round(pad.at.y - size / 2.0)};
      file.DxfSolidBox(corner, {size, size}, kFirstPadLayer + index);
    } else {
      file.DxfDisk(pad.at, size, kFirstPadLayer + index);
    }
  }
}

// Keeps references only, so the kernel, the contents and the file must outlive it.
class BlockWriter {
 public:
  BlockWriter(Kernel& kernel, const Contents& contents, DxfFile& file)
      : kernel_(kernel), contents_(contents), file_(file) {}

  void WriteAll() {
    std::set<SymbolId> written;
    for (const Component& part : kernel_.Components()) {
      // The insertion succeeds only the first time, so a symbol shared by many components is
      // defined once. Parts without a block are never entered in the set.
      if (HasBlock(kernel_, part) && written.insert(part.symbol).second) {
        WriteSymbol(part.symbol, contents_.pads);
      }
    }
    if (contents_.graphics || contents_.conductors) {
      for (const SymbolId plane : GroundPlanes(kernel_)) WriteSymbol(plane, /*with_pads=*/false);
    }
    for (const SymbolId drawing : {kDimensionSymbol, kDesignNotesSymbol}) {
      // Depends only on whether the drawing is shown, not on the choice of graphics.
      if (IsShown(kernel_, drawing)) WriteDrawing(drawing);
    }
    if (contents_.true_widths && contents_.conductors) WriteTraceEnds();
    if (contents_.vias) WriteVia();
  }

 private:
  void WriteSymbol(SymbolId symbol, bool with_pads) {
    file_.BeginBlock(BlockName(symbol));
    if (with_pads) BlockPads(symbol);
    if (contents_.graphics) BlockGraphics(symbol);
    if (contents_.conductors) BlockConductors(symbol);
    file_.EndBlock();
  }

  void WriteDrawing(SymbolId symbol) {
    file_.BeginBlock(BlockName(symbol));
    BlockGraphics(symbol);
    file_.EndBlock();
  }

  void WriteTraceEnds() {
    // The tally has to be made before GetWidthTally is asked. Only widths that occur get a block,
    // and width 0 needs none.
    kernel_.TallyTraceWidths(LayerFilter::Any());
    for (int width = 1; width <= kWidestTrace; ++width) {
      if (kernel_.GetWidthTally(width) == 0) continue;
      file_.BeginBlock(DiskBlockName(width));
      // Drawn around the origin on layer 0, whose entities take on the layer of the insertion in
      // DXF. One disk per width therefore serves all layers.
      file_.DxfDisk({}, width, 0);
      file_.EndBlock();
    }
  }

  void WriteVia() {
    file_.BeginBlock(kViaBlock);
    if (contents_.true_widths) {
      // The position is left at its default, so the via is centred on the point of insertion.
      WritePadShapes(file_, {.sizes = kernel_.GetViaDefaults()});
    } else {
      file_.DxfCircle({}, kViaMarkRadius, {kFirstPadLayer});
    }
    file_.EndBlock();
  }

  void BlockPads(SymbolId symbol) {
    for (const PadRecord& pad : kernel_.SymbolPads(symbol)) {
      (contents_.true_widths ? WritePadShapes : WritePadMark)(file_, pad);
    }
  }

  void BlockGraphics(SymbolId symbol) {
    for (const SymbolElement& element : kernel_.SymbolElements(symbol)) {
      // Passes the width on as the line type of the drawing, unlike the conductors, which use type
      // 0.
      if (IsPrintLayer(element.layer)) WriteCentreLine(file_, element, element.width);
    }
  }

  // A circle is no conductor.
  void BlockConductors(SymbolId symbol) {
    for (const SymbolElement& element : kernel_.SymbolElements(symbol)) {
      // Takes just the layers that BlockGraphics leaves out, so no element is written twice.
      if (IsPrintLayer(element.layer) || element.kind == ElementKind::kCircle) continue;
      if (contents_.true_widths) {
        WriteWideConductor(file_, element);
      } else {
        WriteCentreLine(file_, element, 0);
      }
    }
  }

  Kernel& kernel_;
  const Contents& contents_;
  DxfFile& file_;
};

}  // namespace

void WriteBlocksSection(Kernel& kernel, const Contents& contents, DxfFile& file) {
  file.BeginSection("BLOCKS");
  BlockWriter(kernel, contents, file).WriteAll();
  file.EndSection();
}

}  // namespace etchwork::exchange::dxf
