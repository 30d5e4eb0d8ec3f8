/*
 * Collects the aperture sizes that a board needs and what each is used for. MarkApertureUsage runs
 * the passes one after another over a single ApertureUsage. Their order matters towards the end:
 * MarkPads flags the placed symbols, MarkConductorsAndTraces tallies widths by those flags, and
 * MarkAirgapMask clears them again. WithAirgap works later, on a copy, so one census serves for
 * any number of airgap values.
 */
#include "postprocess/apertures/board_census.h"

#include <set>

namespace etchwork::postprocess {
namespace {

constexpr int kPlacementFlags = kSymbolPlacedUnmirrored | kSymbolPlacedMirrored;

// Slots keep a width in the low byte of a word.
constexpr int kWidthBits = 0xFF;

// The order in which a pad's sizes enter the pad and hole list.
constexpr Layer kListOrder[] = {kAnyMiddleLayer, Layer::kComponent, Layer::kComponentMask,
                                Layer::kSolder, Layer::kSolderMask};

void MarkVias(Kernel& kernel, ApertureUsage& usage) {
  // The defaults exist whether or not the board has vias, so without this test a board with none
  // would ask for their sizes.
  if (kernel.CountVias() == 0) return;
  const PadSizes sizes = kernel.GetViaDefaults();
  for (const PadLayer& pad : kPadLayers) usage.Mark(sizes.On(pad.layer), kUsedByVias);
}

void MarkTexts(Kernel& kernel, ApertureUsage& usage) {
  for (const FreeText& text : kernel.Texts()) {
    if (const auto size = kernel.GetSlotElement(kTextSizeSlot, text.style.size)) {
      // A word of 0x010C gives a width of 12.
      usage.Mark(size->d & kWidthBits, kUsedByTexts);
    }
  }
}

void MarkOutlines(Kernel& kernel, ApertureUsage& usage) {
  const auto widths = kernel.GetSlotElement(kSilkSlot, 1);
  if (!widths) return;
  usage.Mark(widths->c & kWidthBits, kUsedByBoardOutline);
  usage.Mark(widths->d & kWidthBits, kUsedBySilk);
}

// Also flags the symbols that are placed, for the width tally.
void MarkPads(Kernel& kernel, BoardCensus& census) {
  std::set<SymbolId> seen_symbols;
  std::set<PadAndHole> listed;
  // Flags left by an earlier run would bring symbols into the width tally that are no longer
  // placed.
  kernel.SetAllSymbolFlags(ClearBits(kPlacementFlags));

  for (const Component& component : kernel.Components()) {
    const auto placement = kernel.GetComponentPlacement(component.id);
    const bool mirrored = placement && placement->mirrored;
    // Stands before the test for repeats on purpose: a symbol placed once plain and once mirrored
    // needs both flags, though its pads are gone through only once.
    kernel.SetSymbolFlags(component.symbol,
                          SetBits(mirrored ? kSymbolPlacedMirrored : kSymbolPlacedUnmirrored));
    if (!seen_symbols.insert(component.symbol).second) continue;

    for (const PadRecord& pad : kernel.SymbolPads(component.symbol)) {
      for (const Layer layer : kListOrder) {
        const PadAndHole entry{layer, pad.sizes.On(layer), pad.sizes.hole};
        census.usage.Mark(entry.pad, pad.IsSquareOn(layer) ? kUsedBySquarePads : kUsedByRoundPads);
        // The set only filters out repeats; the vector keeps the order in which the combinations
        // were met.
        if (listed.insert(entry).second) census.pads.push_back(entry);
      }
    }
  }
}

void MarkTalliedWidths(Kernel& kernel, ApertureUsage& usage, int use) {
  for (int width = 1; width <= kLargestAperture; ++width) {
    if (kernel.GetWidthTally(width) != 0) usage.Mark(width, use);
  }
}

void TallySymbol(Kernel& kernel, SymbolId symbol) {
  // The flag comes first because the tally goes by it; copper areas and the mask are no
  // components, so MarkPads does not flag them.
  kernel.SetSymbolFlags(symbol, SetBits(kSymbolPlacedUnmirrored));
  kernel.AddSymbolWidths(symbol, LayerFilter::Any());
}

void MarkConductorsAndTraces(Kernel& kernel, ApertureUsage& usage) {
  kernel.CountLibraryWidths(LayerFilter::Any());
  for (int area = 1; area <= kCopperAreaCount; ++area) TallySymbol(kernel, CopperAreaSymbol(area));
  // Conductors within symbols and the copper areas count as traces. They are read out before the
  // trace tally starts, so the result does not depend on what that does with the earlier counts.
  MarkTalliedWidths(kernel, usage, kUsedByTraces);

  kernel.TallyTraceWidths(LayerFilter::Any());
  MarkTalliedWidths(kernel, usage, kUsedByTraces);
}

// The mask is plotted as it is, but only in an airgap plot.
void MarkAirgapMask(Kernel& kernel, ApertureUsage& usage) {
  if (!kernel.GetSymbol(kAirgapMaskSymbol)) return;
  // With no symbol flagged as placed, the library count below finds nothing, and the tally then
  // holds the mask's widths alone.
  kernel.SetAllSymbolFlags(ClearBits(kPlacementFlags));
  kernel.CountLibraryWidths(Layer::kComponentPrint);  // Counts nothing: it empties the tally.
  TallySymbol(kernel, kAirgapMaskSymbol);
  kernel.SetSymbolFlags(kAirgapMaskSymbol, ClearBits(kSymbolPlacedUnmirrored));
  MarkTalliedWidths(kernel, usage, AtAirgapSize(kUsedByTraces));
}

}  // namespace

ApertureUsage BoardCensus::WithAirgap(int airgap) const {
  ApertureUsage grown = usage;
  grown.MarkAirgapUsage(airgap);
  for (const PadAndHole& entry : pads) {
    // A hole wider than its pad sets the size of the clearance: a pad of 40 with a hole of 50 and
    // an airgap of 10 needs 50 + 2 * 10 = 70. A hole as wide as the pad adds nothing.
    if (entry.pad < entry.hole) grown.Mark(entry.hole + 2 * airgap, AtAirgapSize(kUsedByRoundPads));
  }
  return grown;
}

BoardCensus MarkApertureUsage(Kernel& kernel) {
  BoardCensus census;
  MarkVias(kernel, census.usage);
  MarkTexts(kernel, census.usage);
  MarkOutlines(kernel, census.usage);
  MarkPads(kernel, census);
  MarkConductorsAndTraces(kernel, census.usage);
  MarkAirgapMask(kernel, census.usage);
  return census;
}

}  // namespace etchwork::postprocess
