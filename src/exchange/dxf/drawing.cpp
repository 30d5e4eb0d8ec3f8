/*
 * Writes a board to an export file as DXF: header and tables, then the block definitions, then the
 * entities that insert those blocks or stand alone. WriteDrawing builds one DrawingWriter and runs
 * WriteAll, whose passes read the kernel and send their results through a shared DxfFile. The
 * Contents switches decide which passes run and whether traces become centre lines or filled
 * shapes. Blocks have to be defined before entities refer to them, so the order of the sections
 * matters.
 */
#include "exchange/dxf/drawing.h"

#include <utility>
#include <vector>

#include "exchange/dxf/blocks.h"
#include "exchange/dxf/preamble.h"
#include "platform/text.h"

namespace etchwork::exchange::dxf {
namespace {

class DrawingWriter {
 public:
  DrawingWriter(Kernel& kernel, const Contents& contents, const ExportUnits& units,
                ExportFile& output)
      : kernel_(kernel),
        contents_(contents),
        output_(output),
        file_(output, units),
        text_sizes_(kernel.SlotElements(kTextSizeSlot)) {}

  void WriteAll() {
    output_.BeginSection("HEADER&TABLES          <F10> Cancel");
    WriteHeaderSection(file_);
    WriteTablesSection(file_);

    output_.BeginSection("BLOCKS (Symbols&Notes) <F10> Cancel");
    WriteBlocksSection(kernel_, contents_, file_);

    output_.BeginSection("ENTITIES (Boutline)    <F10) Cancel");
    // This one DXF section stays open through the outline, vias, components, traces and texts
    // until EndSection; the EOF record may follow only after that.
    file_.BeginSection("ENTITIES");
    if (contents_.outline) WriteOutline();

    output_.BeginSection("ENTITIES (Vias)        <F10> Cancel");
    if (contents_.vias) WriteVias();

    output_.BeginSection("ENTITIES (Components)  <F10> Cancel");
    InsertSymbols();

    output_.BeginSection("ENTITIES (Trace sgmnts)<F10> Cancel");
    if (contents_.conductors) WriteTraces();

    output_.BeginSection("ENTITIES (Text strings)<F10> Cancel");
    if (contents_.texts) WriteTexts();
    if (contents_.names) WriteNames();

    output_.BeginSection("End Of File Record");
    file_.EndSection();
    file_.Write(file_.Start("EOF"));
  }

 private:
  Placement PlacementOf(const Component& part) {
    return kernel_.GetComponentPlacement(part.id).value_or(ComponentPlacement{});
  }

  // Both InsertSymbols and WriteTexts ask here, so a hidden drawing loses its block insert and its
  // texts together.
  std::vector<SymbolId> ShownDrawings() {
    std::vector<SymbolId> drawings{kDesignNotesSymbol, kDimensionSymbol};
    std::erase_if(drawings, [this](SymbolId drawing) { return !IsShown(kernel_, drawing); });
    return drawings;
  }

  void WriteOutline() {
    for (const auto& [from, to] : kernel_.TraceSegments(OutlineOf(kBoardPage))) {
      // The width of an outline point serves as the line type number here, so it picks a dash
      // pattern and not a thickness.
      file_.DxfLine({from.at, to.at}, {LayerNumber(to.layer), to.width});
    }
  }

  void WriteVias() {
    for (const Via& via : kernel_.Vias()) file_.Insert(kViaBlock, via.at);
  }

  void InsertSymbols() {
    for (const Component& part : kernel_.Components()) {
      if (HasBlock(kernel_, part)) file_.InsertPlaced(BlockName(part.symbol), PlacementOf(part));
    }
    for (const SymbolId drawing : ShownDrawings()) file_.InsertAtOrigin(BlockName(drawing));
    if (!contents_.graphics && !contents_.conductors) return;
    for (const SymbolId plane : GroundPlanes(kernel_)) file_.InsertAtOrigin(BlockName(plane));
  }

  void WriteTraces() {
    for (const Trace& trace : kernel_.Traces()) {
      for (const auto& [from, to] : kernel_.TraceSegments(trace.id)) {
        WriteSegment({from.at, to.at}, from.width, LayerNumber(from.layer));
      }
    }
  }

  // With true widths, a segment becomes a TRACE with square ends plus a disk block at both ends to
  // round them: width 12 inserts $E12 twice. Width 0, or a segment without length, writes nothing
  // in that mode.
  void WriteSegment(const Segment& line, int width, int layer) {
    if (!contents_.true_widths) return file_.DxfLine(line, {layer});
    if (width == 0 || !file_.DxfWideSegment(line, width, layer)) return;
    for (const Point end : {line.from, line.to}) file_.Insert(DiskBlockName(width), end, layer);
  }

  void WriteTexts() {
    for (const FreeText& text : kernel_.Texts()) {
      WriteText(TrimmedRight(text.text), text.at, text.style);
    }
    for (const Component& part : kernel_.Components()) {
      PlacedSymbolTexts(part.symbol, PlacementOf(part));
    }
    for (const SymbolId plane : GroundPlanes(kernel_)) PlacedSymbolTexts(plane, {});
    for (const SymbolId drawing : ShownDrawings()) PlacedSymbolTexts(drawing, {});
  }

  // Texts stay out of the blocks, where mirroring and turning would garble them.
  void PlacedSymbolTexts(SymbolId symbol, const Placement& placement) {
    for (const SymbolElement& element : kernel_.PlacedElements(symbol, placement, kAllElements)) {
      const bool is_placeholder = element.link != 0 && element.Matches(kAttributeText);
      if (element.kind != ElementKind::kText || is_placeholder) continue;
      // For a text element, the width field holds the number of the text size.
      WriteText(element.text, element.at, {element.layer, element.width, element.rotation});
    }
  }

  void WriteNames() {
    for (const Component& part : kernel_.Components(WithBits(kComponentNameVisible))) {
      const Placement placement = PlacementOf(part);
      const NameLabel label = kernel_.GetNameLabel(part.id).value_or(NameLabel{});
      // Quarter turns of the part and its label add up modulo 4: 3 and 2 give 1. A mirrored part
      // has its name on the solder print.
      const TextStyle style{placement.mirrored ? Layer::kSolderPrint : Layer::kComponentPrint,
                            label.style.size, (placement.rotation + label.style.rotation) % 4};
      WriteText(TrimmedRight(part.name), placement.Place(label.offset), style);
    }
  }

  void WriteText(std::string text, Point at, const TextStyle& style) {
    // Sizes count from 1, so size 1 reads element 0 below; a size outside the table drops the
    // text.
    if (text.empty() || style.size < 1 || style.size > std::ssize(text_sizes_)) return;
    const int height = TextSize::FromWord(text_sizes_[style.size - 1].c).Character().y;
    // The length is measured from the count of characters, not from the characters themselves, and
    // has to be taken before the text is moved away below.
    const int length = kernel_.MeasureText(0, style.size, false, static_cast<int>(text.size())).x;
    file_.DxfText({std::move(text), at, style.layer, style.rotation, {length, height}});
  }

  Kernel& kernel_;
  const Contents& contents_;
  ExportFile& output_;
  DxfFile file_;
  std::vector<SlotElement> text_sizes_;
};

}  // namespace

void WriteDrawing(Kernel& kernel, const Contents& contents, const ExportUnits& units,
                  ExportFile& file) {
  DrawingWriter(kernel, contents, units, file).WriteAll();
}

}  // namespace etchwork::exchange::dxf
