/*
 * Gathers, layer by layer, the sizes that the board's copper, texts and outlines need, and what
 * each size is used for. The constructor does the whole count once, with each step adding its
 * marks to layers_. UsageOf answers from that record, so a later change to the board needs a new
 * census.
 */
#include "postprocess/artworks/aperture_census.h"

namespace etchwork::postprocess {

// A text size outside 1 to kTextSizeCount is taken as 1, so no parameter beyond the known sizes is
// asked for.
ByteParameter TextStrokeParameter(const FreeText& text) {
  const int size = text.style.size;
  return ParamTextStroke(size >= 1 && size <= kTextSizeCount ? size : 1);
}

ApertureCensus::ApertureCensus(Frame& frame) : frame_(frame), kernel_(frame.kernel) {
  const PageId page = kernel_.GetCurrentPage().id;
  // The page in use is noted before this and selected again after the last step.
  kernel_.SelectPage(kBoardPage);

  CountVias();
  CountTexts();
  CountOutlines();
  CountConductors();
  CountTraces();
  CountPads();
  if (kernel_.GetSymbol(kAirgapMaskSymbol)) {
    // The mask is plotted as it is, but only in the second pass.
    Announce("Checking airgap mask");
    CountElements(kAirgapMaskSymbol, {}, AtAirgapSize(kUsedByTraces));
  }

  kernel_.SelectPage(page);
}

ApertureUsage ApertureCensus::UsageOf(Layer layer, int airgap) const {
  ApertureUsage usage = layers_[LayerNumber(layer)];
  // Marked on a copy, so layers_ gains no airgap marks here and can be asked again with another
  // airgap.
  usage.MarkAirgapUsage(airgap);
  return usage;
}

void ApertureCensus::Announce(std::string_view step) {
  frame_.dialogue.ShowStatusNote(step);
  frame_.speaker.Tone(kHotFieldClick);
}

void ApertureCensus::CountVias() {
  if (kernel_.CountVias() == 0) return;
  Announce("Checking via pads");
  // One set of default sizes stands for the vias as a whole; they are not gone through one by one.
  const PadSizes sizes = kernel_.GetViaDefaults();
  for (const Layer layer : kAllLayers) On(layer).Mark(sizes.On(layer), kUsedByVias);
}

void ApertureCensus::CountTexts() {
  Announce("Checking texts");
  for (const FreeText& text : kernel_.Texts(kPlottedTexts)) {
    On(text.style.layer).Mark(kernel_.GetParameter(TextStrokeParameter(text)), kUsedByTexts);
  }
}

void ApertureCensus::CountOutlines() {
  // One slot element holds both widths, c for the outline and d for the silkscreen. Without it
  // neither is marked.
  const auto widths = kernel_.GetSlotElement(kSilkSlot, 1);
  if (!widths) return;
  Announce("Checking board outline and silkscreen");
  for (const Layer layer : kAllLayers) {
    On(layer).Mark(widths->c, kUsedByBoardOutline);
    if (IsPrintLayer(layer)) On(layer).Mark(widths->d, kUsedBySilk);
  }
}

// Covers the copper areas and also the lines, arcs and rectangles in component symbols. A
// component without a placement is left out.
void ApertureCensus::CountConductors() {
  Announce("Checking conductor traces");
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    CountElements(CopperAreaSymbol(area), {}, kUsedByTraces);
  }
  for (const Component& component : kernel_.Components()) {
    if (const auto placement = kernel_.GetComponentPlacement(component.id)) {
      CountElements(component.symbol, *placement, kUsedByTraces);
    }
  }
}

void ApertureCensus::CountTraces() {
  Announce("Checking traces");
  for (const Trace& trace : kernel_.Traces()) {
    // The last point too, though no segment starts there.
    for (const StoredPoint& point : kernel_.StoredPoints(trace.id)) {
      On(point.layer).Mark(point.width, kUsedByTraces);
    }
  }
}

void ApertureCensus::CountPads() {
  Announce("Checking component pads");
  for (const Component& component : kernel_.Components()) {
    for (const PadRecord& pad : kernel_.ComponentPins(component.id)) {
      for (const Layer layer : kAllLayers) {
        On(layer).Mark(pad.sizes.On(layer),
                       pad.IsSquareOn(layer) ? kUsedBySquarePads : kUsedByRoundPads);
      }
    }
  }
}

// Lines and arcs are marked at their own width. A rectangle is noted in entry 0 instead, and
// elements of other kinds leave no mark.
void ApertureCensus::CountElements(SymbolId symbol, const Placement& placement, int use) {
  for (const SymbolElement& element : kernel_.PlacedElements(symbol, placement)) {
    if (IsPrintLayer(element.layer)) continue;
    if (element.kind == ElementKind::kLine || element.kind == ElementKind::kArc) {
      On(element.layer).Mark(element.width, use);
    } else if (element.kind == ElementKind::kRectangle) {
      On(element.layer).uses[0] |= use;  // The driver paints it with an aperture that it has.
    }
  }
}

}  // namespace etchwork::postprocess
