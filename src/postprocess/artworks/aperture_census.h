// Finds out which apertures the artworks of a board need.
#pragma once

#include <array>

#include "modules/frame.h"
#include "postprocess/frame/aperture_usage.h"

namespace etchwork::postprocess {

// The texts that go onto a film: not the hidden ones, nor the clearance check's error marks.
inline constexpr FlagTest kPlottedTexts{kTextShown, kTextShown | kTextErrorMark};

// The parameter that holds the line width of a text.
ByteParameter TextStrokeParameter(const FreeText& text);

class ApertureCensus {
 public:
  // Goes through the whole board and tells the user what it is at. Leaves the page as it was.
  explicit ApertureCensus(Frame& frame);

  ApertureUsage UsageOf(Layer layer, int airgap) const;

 private:
  ApertureUsage& On(Layer layer) { return layers_[LayerNumber(layer)]; }
  void Announce(std::string_view step);

  void CountVias();
  void CountTexts();
  void CountOutlines();
  void CountConductors();
  void CountTraces();
  void CountPads();
  void CountElements(SymbolId symbol, const Placement& placement, int use);

  Frame& frame_;
  Kernel& kernel_;
  std::array<ApertureUsage, kLayerCount> layers_;
};

}  // namespace etchwork::postprocess
