/*
 * Turns one layer of the board into the sections of a generic plot file, between a header and a
 * trailer that both carry the board's name. Output takes two paths into the same run: records
 * built here go through Write, while prints and texts are drawn by the kernel inside run_.Draw and
 * reach the file by way of the driver. Both paths must use the same origin, the least corner of
 * the drawing. Copper layers get pads, vias and a trace section; print layers get a print section
 * instead, and both kinds end with texts.
 */
#include "plotting/generic_plot/layer_writer.h"

#include "modules/board_name.h"
#include "plotting/generic_format/generic_plot_file.h"
#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/reference_net.h"

namespace etchwork::plotting::generic {
namespace {

// Lives for one file. It holds the order by reference, so the order must outlast it, and it
// fetches the layer's title and the default via sizes once, at the start.
class LayerWriter {
 public:
  LayerWriter(Kernel& kernel, postprocess::PlotRun& run, const LayerOrder& order)
      : kernel_(kernel),
        run_(run),
        order_(order),
        title_(postprocess::LayerTitle(kernel, order.layer)),
        via_sizes_(kernel.GetViaDefaults()) {}

  void WriteFile();

 private:
  void StartDriver();
  void WriteOutline();
  void WritePads();
  void WriteVias();
  void WriteTraces();
  void WriteConductors();
  void WritePlanes();
  void WriteElement(SymbolElement element, AirgapRole role);
  void WritePrint();
  void WriteTexts();
  void WriteSymbolTexts();

  std::string EndOf(const TracePoint& point);
  // Moves a board point so that the least corner of the drawing becomes the origin: with that
  // corner at (100, 50), the point (130, 70) becomes (30, 20).
  Point InDrawing(Point on_board) const { return on_board - order_.drawing.least; }

  // Adds the record end itself, so the text passed in must come without one.
  void Write(std::string_view record) { run_.WriteRecord(std::string(record) + kRecordEnd); }
  // The note joins file and step: for a file name of DEMO the outline step reads "DEMO/Board
  // outlines".
  void Announce(std::string_view step) {
    run_.PauseForMedia(order_.file_name + "/" + std::string(step));
  }

  Kernel& kernel_;
  postprocess::PlotRun& run_;
  const LayerOrder& order_;
  std::string title_;
  PadSizes via_sizes_;
};

// StartDriver has to come first, since it resets the record counter and sets the origin for
// whatever is drawn later. Traces, conductors and planes share one trace section, which is why its
// start and end are written here and not in those three methods.
void LayerWriter::WriteFile() {
  const std::string board = GetFirstPageName(kernel_);
  StartDriver();
  Write(HeaderRecord(board, order_.drawing.Size(), title_));
  WriteOutline();

  if (IsPrintLayer(order_.layer)) {
    WritePrint();
  } else {
    WritePads();
    WriteVias();
    Write(SectionStart(kTraceSection));
    WriteTraces();
    WriteConductors();
    WritePlanes();
    Write(SectionEnd(kTraceSection));
  }

  WriteTexts();
  Write(TrailerRecord(board));
  Write(kLastRecord);
}

void LayerWriter::StartDriver() {
  run_.ResetRecordCounter();
  run_.StartDriver({});
  // The driver is given the same shift that InDrawing applies to the records, so that drawn items
  // and written ones line up.
  run_.SetPlotOrigin({}, -order_.drawing.least);
  postprocess::ShowOnlyLayers(kernel_, {order_.layer});
  for (const Layer layer : kAllLayers) {
    // Pen 0 for the other layers leaves the ordered layer as the one with a drawing pen.
    kernel_.SetLayerColour(layer, layer == order_.layer ? postprocess::kFirstPen : 0);
  }
}

void LayerWriter::WriteOutline() {
  Announce("Board outlines");
  Write(SectionStart(kBoardSection));
  Write(SectionStart(kOutlineSection));
  for (const TracePoint& point : kernel_.TracePoints(OutlineOf(kBoardPage))) {
    Write(PointRecord(InDrawing(point.at)));
  }
  Write(SectionEnd(kOutlineSection));
  Write(SectionEnd(kBoardSection));
}

// The pins follow the record of their component and do not name it themselves, so the order of the
// two loops matters. A component without pins still gets its record.
void LayerWriter::WritePads() {
  Announce(title_ + " - pads ");
  Write(SectionStart(kPadSection));
  for (const Component& component : kernel_.Components()) {
    Write(ComponentRecord(component.name));
    for (const PadRecord& pad : kernel_.ComponentPins(component.id)) {
      const bool is_reference =
          postprocess::IsReferencePin(kernel_, order_.reference_net, {component.id, pad.number});
      Write(PinRecord({InDrawing(pad.at), pad.sizes.On(order_.layer), pad.sizes.hole,
                       pad.IsSquareOn(order_.layer), RoleOf(is_reference)}));
    }
  }
  Write(SectionEnd(kPadSection));
}

void LayerWriter::WriteVias() {
  Announce(title_ + " - vias");
  // The marks must be set before the vias are read below, because a via's role is taken from its
  // kViaMarked flag and not from its net.
  postprocess::MarkReferenceVias(kernel_, order_.reference_net);
  // Size and hole are given once for the section; the via records hold just the place and the
  // role.
  Write(ViaSectionStart(via_sizes_.On(order_.layer), via_sizes_.hole));
  for (const Via& via : kernel_.ViasOnLayer(order_.layer)) {
    Write(ViaRecord(InDrawing(via.at), RoleOf((via.flags & kViaMarked) != 0)));
  }
  Write(SectionEnd(kViaSection));
}

void LayerWriter::WriteTraces() {
  Announce(title_ + " - traces ");
  for (const Trace& trace : kernel_.Traces()) {
    // The first test keeps an order without a reference net from matching traces that have no net
    // either.
    const AirgapRole role = RoleOf(order_.reference_net && trace.net == order_.reference_net);
    for (const auto& [from, to] : kernel_.TraceSegments(trace.id)) {
      // A segment belongs to the layer of its first point, which also gives its width.
      if (from.layer != order_.layer) continue;
      const auto line =
          SymbolElement::MakeLine(InDrawing(from.at), InDrawing(to.at), from.layer, from.width);
      Write(SegmentRecord({line, role}, EndOf(from), EndOf(to)));
    }
  }
}

// Describes what a segment runs into. Bends and vias are settled by the kind of the point; for
// other kinds the stored point is fetched for its anchor, which leads to the pad. If the point or
// the pin cannot be found, PadEnd is told that there is no pad size.
std::string LayerWriter::EndOf(const TracePoint& point) {
  if (point.kind == PointKind::kBend) return std::string(kBendEnd);
  if (point.kind == PointKind::kVia) return ViaEnd(via_sizes_.On(order_.layer));

  const auto stored = kernel_.GetTracePoint(point.trace, point.index);
  const auto pad = stored ? kernel_.GetComponentPin(stored->anchor.Pin()) : std::nullopt;
  return PadEnd(pad ? std::optional(pad->sizes.On(order_.layer)) : std::nullopt);
}

void LayerWriter::WriteConductors() {
  Announce(title_ + " - conductors");
  for (const Component& component : kernel_.Components()) {
    const auto placement = kernel_.GetComponentPlacement(component.id);
    // Without a placement there is no position for the symbol's elements, so the component is left
    // out.
    if (!placement) continue;
    for (const SymbolElement& element :
         kernel_.PlacedElements(component.symbol, *placement, kDrawnElements)) {
      WriteElement(element, RoleOf(postprocess::IsReferenceConductor(kernel_, order_.reference_net,
                                                                     component.id, element)));
    }
  }
}

// The planes are read as they stand, without a placement. The airgap mask goes last and has a role
// of its own, whatever the reference net is.
void LayerWriter::WritePlanes() {
  Announce(title_ + " - ground/copper planes/airgap mask");
  const auto write = [&](SymbolId symbol, AirgapRole role) {
    for (const SymbolElement& element : kernel_.SymbolElements(symbol, kDrawnElements)) {
      WriteElement(element, role);
    }
  };
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    const SymbolId plane = CopperAreaSymbol(area);
    write(plane, RoleOf(postprocess::IsReferencePlane(kernel_, order_.reference_net, plane)));
  }
  write(kAirgapMaskSymbol, AirgapRole::kMask);
}

// Takes the element by value because both its points are moved into the drawing before the record
// is made. Elements of other layers are dropped, and so are those for which ConductorRecord gives
// no record.
void LayerWriter::WriteElement(SymbolElement element, AirgapRole role) {
  if (element.layer != order_.layer) return;
  element.at = InDrawing(element.at);
  element.to = InDrawing(element.to);
  if (const auto record = ConductorRecord({element, role})) Write(*record);
}

void LayerWriter::WritePrint() {
  Announce(title_ + " - outlines ");
  Write(SectionStart(kPrintSection));
  for (const Component& component : kernel_.Components()) {
    // Unlike in WriteConductors, a component without a placement is not skipped but drawn with a
    // default one.
    const Placement placement =
        kernel_.GetComponentPlacement(component.id).value_or(ComponentPlacement());
    run_.Draw([&] { kernel_.DrawSymbolElements(component.symbol, kDrawnElements, placement); });
    run_.Draw([&] { kernel_.DrawComponentName(component.id); });
  }

  // Symbol numbers fall as area numbers rise, so the loop counts down from the first copper area
  // to the last.
  for (int number = CopperAreaSymbol(1).number();
       number >= CopperAreaSymbol(kCopperAreaCount).number(); --number) {
    const SymbolId symbol(number);
    const bool is_optional = symbol == kDesignNotesSymbol || symbol == kDimensionSymbol;
    // Notes and dimensions are drawn just when they are switched on, as the display menu or a
    // batch set-up can do.
    if (is_optional && !postprocess::IsSymbolShown(kernel_, symbol)) continue;
    run_.Draw([&] { kernel_.DrawSymbolElements(symbol, kDrawnElements); });
  }
  Write(SectionEnd(kPrintSection));
}

void LayerWriter::WriteTexts() {
  Announce(title_ + " - texts ");
  Write(SectionStart(kTextSection));
  for (const FreeText& text : kernel_.Texts(WithBits(kTextShown))) {
    run_.Draw([&] { kernel_.DrawFreeText(text.handle); });
  }
  // On a print layer WritePrint has already drawn the component symbols through the same
  // kDrawnElements filter, so doing this there would draw their texts twice.
  if (!IsPrintLayer(order_.layer)) WriteSymbolTexts();
  Write(SectionEnd(kTextSection));
}

void LayerWriter::WriteSymbolTexts() {
  for (const Component& component : kernel_.Components()) {
    const auto placement = kernel_.GetComponentPlacement(component.id);
    if (!placement) continue;
    for (const SymbolElement& element : kernel_.SymbolElements(component.symbol)) {
      if (element.kind != ElementKind::kText) continue;
      run_.Draw([&] {
        // The element is drawn by its index within the symbol, so the kernel applies the placement
        // and no shift by InDrawing is needed.
        kernel_.DrawSymbolElement(component.symbol, element.index, kDrawnElements, *placement);
      });
    }
  }
}

}  // namespace

void WriteLayer(Kernel& kernel, postprocess::PlotRun& run, const LayerOrder& order) {
  LayerWriter(kernel, run, order).WriteFile();
}

}  // namespace etchwork::plotting::generic
