// Plots one copy of one layer of the board, at the plot origin in force. The board's page must be
// the current one, with that layer alone shown.
//
// An airgap artwork is two films. The first has the items as they are. The second has what is cut
// out of the plane: the items of other nets, grown by the airgap, and the heat reliefs.
#pragma once

#include <string>

#include "modules/aperture_file.h"
#include "postprocess/artworks/airgap_parameters.h"
#include "postprocess/artworks/artwork_contents.h"
#include "postprocess/frame/plot_marks.h"

namespace etchwork::postprocess {

enum class Pass { kFirst, kSecond };

struct Exposure {
  Layer layer{};
  Pass pass = Pass::kFirst;
  AirgapParameters airgap;  // Those of a standard artwork have no reference net.
  int relief_width = 0;     // The airgap as a line that the plotter can draw.
};

class LayerPlotter {
 public:
  LayerPlotter(Kernel& kernel, PlotRun& run, const ApertureTable& apertures, Exposure exposure);

  void PlotReferenceMark();
  void PlotLayer(const ArtworkContents& contents);

 private:
  bool IsSecondPass() const { return exposure_.pass == Pass::kSecond; }
  void Announce(std::string_view items);

  void PlotBoardOutlines();
  void PlotComponentOutlines();
  void PlotPlaneOutlines();
  void PlotTraces();
  void PlotConductors();
  void PlotPlanes();
  void PlotAirgapMask();
  void PlotTexts();
  void PlotComponentPads();
  void PlotViaPads();

  void PlotGrownOutline(const std::vector<Segment>& lines);
  void PlotTraceSegment(const TraceSegment& segment, bool is_reference);
  void PlotElement(const SymbolElement& element, int growth);
  void PlotGrownText(const FreeText& text);
  void PlotPad(const PadRecord& pad, bool is_reference);
  void PlotPadAirgap(const PadRecord& pad, bool is_reference);
  void PlotHeatRelief(Point centre, int pad_size);

  // Of the pad or its hole, whichever is larger; nothing unless the point is on a drilled pad.
  std::optional<int> DrilledPadSize(const TracePoint& point);
  bool IsOnMask(Point point, int item_size);

  void PlotSegment(const Segment& segment, int width, DrilledEnds drilled = {});
  void PlotBox(const Box& box);
  void Flash(Point centre, int size, bool square);

  Kernel& kernel_;
  PlotRun& run_;
  const ApertureTable& apertures_;
  const Exposure exposure_;
  const Layer layer_;
  const NetId reference_net_;
  const int double_airgap_;
  const int growth_;  // Of widths and sizes in this pass.
  const std::string title_;
};

}  // namespace etchwork::postprocess
