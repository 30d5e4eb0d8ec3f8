/*
 * Draws one exposure of a layer, sending its shapes out through run_.Draw. PlotLayer goes through
 * the item classes that the contents ask for, and the pass decides how they are drawn: at their
 * own size in the first, enlarged by growth_ in the second, where the reference net is treated
 * apart so that it can stay joined to the plane. IsOnMask serves both passes: it tells where the
 * airgap mask takes the plane away, and so where a reference pad needs a flash of its own and no
 * heat relief.
 */
#include "postprocess/photoplot/layer_plotter.h"

#include "postprocess/artworks/aperture_census.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/reference_net.h"
#include "postprocess/photoplot/airgap_geometry.h"

namespace etchwork::postprocess {
namespace {

constexpr int kLongestCornerMark = 100;

}  // namespace

// The later members are worked out from exposure_, since the parameter has been moved from, and
// growth_ also needs double_airgap_, so the order of declaration matters. An airgap of 10 mils
// gives a double_airgap_ of 20; growth_ is then 20 in the second pass, which widens a line by the
// airgap on both sides, and 0 in the first.
LayerPlotter::LayerPlotter(Kernel& kernel, PlotRun& run, const ApertureTable& apertures,
                           Exposure exposure)
    : kernel_(kernel),
      run_(run),
      apertures_(apertures),
      exposure_(std::move(exposure)),
      layer_(exposure_.layer),
      reference_net_(exposure_.airgap.net),
      double_airgap_(2 * exposure_.airgap.airgap.mils),
      growth_(IsSecondPass() ? double_airgap_ : 0),
      title_(LayerTitle(kernel, layer_)) {}

void LayerPlotter::PlotReferenceMark() {
  Announce(" - reference point");
  if (IsSecondPass()) return PlotGrownOutline(ReferenceMark());
  PlotOutlineLines(kernel_, run_, ReferenceMark());
}

void LayerPlotter::PlotLayer(const ArtworkContents& contents) {
  const auto wanted = [&](ItemClass items) { return contents.IsPlotted(layer_, items); };

  if (wanted(ItemClass::kBoardOutlines)) PlotBoardOutlines();
  // A print layer shows its planes as outlines. The return leaves out traces, conductors and pads
  // even if the contents ask for them.
  if (IsPrintLayer(layer_)) {
    if (wanted(ItemClass::kComponentOutlines)) PlotComponentOutlines();
    if (wanted(ItemClass::kTexts)) PlotTexts();
    if (wanted(ItemClass::kPlanes)) PlotPlaneOutlines();
    return;
  }
  if (wanted(ItemClass::kTraces)) PlotTraces();
  if (wanted(ItemClass::kConductors)) PlotConductors();
  if (wanted(ItemClass::kPlanes)) PlotPlanes();
  // The mask depends on the pass alone; the contents have no say in it.
  if (IsSecondPass()) PlotAirgapMask();
  if (wanted(ItemClass::kTexts)) PlotTexts();
  if (wanted(ItemClass::kComponentPads)) PlotComponentPads();
  if (wanted(ItemClass::kViaPads)) PlotViaPads();
}

void LayerPlotter::Announce(std::string_view items) {
  run_.PauseForMedia(title_ + std::string(items));
}

void LayerPlotter::PlotBoardOutlines() {
  Announce(" - board outlines");
  const std::vector<Segment> sides = OutlineSegments(kernel_);
  if (IsSecondPass()) return PlotGrownOutline(sides);
  // The first film gets corner marks only, while the second takes the full sides, widened by
  // growth_.
  PlotOutlineLines(kernel_, run_, CornerMarks(sides, kLongestCornerMark));
}

void LayerPlotter::PlotGrownOutline(const std::vector<Segment>& lines) {
  const int width = kernel_.GetParameter(kParamTextSilkDefaults.outline_width) + growth_;
  for (const Segment& line : lines) PlotSegment(line, width);
}

void LayerPlotter::PlotComponentOutlines() {
  Announce(" - component outlines");
  for (const Component& component : kernel_.Components()) {
    const auto placement = kernel_.GetComponentPlacement(component.id);
    if (!placement) continue;
    run_.Draw([&] {
      kernel_.DrawSymbolElements(component.symbol, kDrawnElements, *placement);
      kernel_.DrawComponentName(component.id);
    });
  }
}

void LayerPlotter::PlotPlaneOutlines() {
  Announce(" - ground/copper plane outlines");
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    run_.Draw([&] { kernel_.DrawSymbolElements(CopperAreaSymbol(area), kDrawnElements); });
  }
}

void LayerPlotter::PlotTraces() {
  Announce(" - traces");
  for (const Trace& trace : kernel_.Traces()) {
    // The first test matters when there is no reference net: without it, a trace that has no net
    // either could pass for a reference trace.
    const bool is_reference = reference_net_ && trace.net == reference_net_;
    if (is_reference && IsSecondPass()) continue;
    for (const TraceSegment& segment : kernel_.TraceSegments(trace.id)) {
      // The layer is tested for each segment, by its starting point, because the points of a trace
      // carry their own layers.
      if (segment.from.layer == layer_) PlotTraceSegment(segment, is_reference);
    }
  }
}

// Where the mask has cleared the plane away from a pad, the net's traces keep the airgap from it.
void LayerPlotter::PlotTraceSegment(const TraceSegment& segment, bool is_reference) {
  const int width = segment.from.width;
  const auto from_pad = DrilledPadSize(segment.from);
  const auto to_pad = DrilledPadSize(segment.to);
  // Gives the length to cut off at one end: pad radius, airgap and half the trace width. With an
  // airgap of 10, a pad of 60 and a width of 10 that is (20 + 60 + 10) / 2 = 45. Ends that are off
  // the mask, not on a drilled pad or not of the reference net lose nothing. If TrimSegment
  // returns nothing, the segment is not drawn.
  const auto trimming = [&](Point end, std::optional<int> pad) {
    if (!is_reference || !pad || !IsOnMask(end, 0)) return 0;
    return Round((double_airgap_ + *pad + width) / 2.0);
  };

  const Segment whole{segment.from.at, segment.to.at};
  if (const auto rest =
          TrimSegment(whole, trimming(whole.from, from_pad), trimming(whole.to, to_pad))) {
    PlotSegment(*rest, width + growth_, {from_pad.has_value(), to_pad.has_value()});
  }
}

std::optional<int> LayerPlotter::DrilledPadSize(const TracePoint& point) {
  if (point.kind != PointKind::kPin) return std::nullopt;
  // The pin is found through the anchor of the kernel's stored point. A missing point or pin
  // counts as not drilled, and so does a hole of 0, so a trace is not cut back from such a pad.
  const auto stored = kernel_.GetTracePoint(point.trace, point.index);
  const auto pad = stored ? kernel_.GetComponentPin(stored->anchor.Pin()) : std::nullopt;
  if (!pad || pad->sizes.hole == 0) return std::nullopt;
  return std::max(pad->sizes.On(layer_), pad->sizes.hole);
}

void LayerPlotter::PlotConductors() {
  Announce(" - conductors");
  // With the SMD airgap off, conductors of the reference net are left out of the second film, so
  // nothing is cut around them and they stay joined to the plane. With it on, they are grown like
  // the others.
  const bool joins_plane = IsSecondPass() && !exposure_.airgap.smd_airgap.on();
  for (const Component& component : kernel_.Components()) {
    const auto placement = kernel_.GetComponentPlacement(component.id);
    if (!placement) continue;
    for (const SymbolElement& element : kernel_.PlacedElements(component.symbol, *placement)) {
      if (joins_plane && IsReferenceConductor(kernel_, reference_net_, component.id, element)) {
        continue;
      }
      PlotElement(element, growth_);
    }
  }
}

void LayerPlotter::PlotPlanes() {
  Announce(" - ground/copper planes");
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    const SymbolId plane = CopperAreaSymbol(area);
    // The reference plane must not appear among the cut-outs, or it would remove itself. Planes of
    // other nets are cut out with their airgap.
    if (IsSecondPass() && IsReferencePlane(kernel_, reference_net_, plane)) continue;
    for (const SymbolElement& element : kernel_.SymbolElements(plane))
      PlotElement(element, growth_);
  }
}

void LayerPlotter::PlotAirgapMask() {
  Announce(" - airgap mask");
  for (const SymbolElement& element : kernel_.SymbolElements(kAirgapMaskSymbol)) {
    PlotElement(element, 0);
  }
}

void LayerPlotter::PlotElement(const SymbolElement& element, int growth) {
  if (element.layer != layer_) return;
  if (element.kind == ElementKind::kLine) {
    PlotSegment({element.at, element.to}, element.width + growth);
  } else if (element.kind == ElementKind::kArc) {
    run_.Draw([&] { kernel_.DrawWideArc(element.AsArc(), element.width + growth); });
  } else if (element.kind == ElementKind::kRectangle) {
    PlotBox(GrownBy(element.AsBox(), growth));
  }
}

void LayerPlotter::PlotTexts() {
  Announce(" - texts");
  for (const FreeText& text : kernel_.Texts(kPlottedTexts)) {
    if (text.style.layer != layer_) continue;
    if (IsSecondPass()) {
      PlotGrownText(text);
    } else {
      run_.Draw([&] { kernel_.DrawFreeText(text.handle); });
    }
  }
}

void LayerPlotter::PlotGrownText(const FreeText& text) {
  const ByteParameter stroke = TextStrokeParameter(text);
  const int width = kernel_.GetParameter(stroke);
  const int grown = width + growth_;

  // If the grown stroke has a line aperture, the text is drawn with it; otherwise a filled box
  // over the measured extent clears the whole text area.
  if (kernel_.GetApertureEntry(grown, ApertureColumn::kLine) != 0) {
    kernel_.SetParameter(stroke, grown);
    run_.Draw([&] { kernel_.DrawFreeText(text.handle); });
    // The stroke parameter outlives this text, so the old width must be put back. Otherwise the
    // next text using it would grow again: with a growth of 10, a stroke of 8 would become 18,
    // then 28.
    kernel_.SetParameter(stroke, width);
  } else {
    const Point extent =
        kernel_.MeasureText(text.style.rotation, text.style.size, IsSolderSide(layer_),
                            static_cast<int>(text.text.size()));
    PlotBox(GrownBy(Box::Spanning(text.at, text.at + extent), grown));
  }
}

void LayerPlotter::PlotComponentPads() {
  Announce(" - component pads");
  for (const Component& component : kernel_.Components()) {
    for (const PadRecord& pad : kernel_.ComponentPins(component.id)) {
      const bool is_reference = IsReferencePin(kernel_, reference_net_, {component.id, pad.number});
      if (IsSecondPass()) {
        PlotPadAirgap(pad, is_reference);
      } else {
        PlotPad(pad, is_reference);
      }
    }
  }
}

// A pad of the reference net is part of the plane, unless the mask has taken the plane away.
void LayerPlotter::PlotPad(const PadRecord& pad, bool is_reference) {
  const int size = pad.sizes.On(layer_);
  if (!is_reference || IsOnMask(pad.at, size)) Flash(pad.at, size, pad.IsSquareOn(layer_));
}

void LayerPlotter::PlotPadAirgap(const PadRecord& pad, bool is_reference) {
  const int size = std::max(pad.sizes.On(layer_), pad.sizes.hole);
  // A hole larger than the pad sets the size, and the cut-out is then round. A square pad of 40
  // with a hole of 60 gives a round 60; with a hole of 30 it stays a square 40.
  const bool square = pad.IsSquareOn(layer_) && size == pad.sizes.On(layer_);
  if (size == 0) return;

  if (!is_reference) {
    const auto column = square ? ApertureColumn::kSquareFlash : ApertureColumn::kRoundFlash;
    return Flash(pad.at, NearestAperture(apertures_, size + growth_, column), square);
  }
  // Nothing is cut for a reference pad if heat reliefs are off, which leaves it solid in the
  // plane, or if the mask has already cleared the plane there.
  if (!exposure_.airgap.pad_heat_relief.on() || IsOnMask(pad.at, size)) return;
  // Without a hole there is no heat relief: the pad is cleared whole, with its airgap.
  if (pad.sizes.hole == 0) return Flash(pad.at, size + growth_, square);
  PlotHeatRelief(pad.at, size);
}

void LayerPlotter::PlotViaPads() {
  Announce(" - via pads");
  const int size = kernel_.GetViaDefaults().On(layer_);
  // This must come before the loop, which tells the vias of the reference net by the kViaMarked
  // flag alone.
  MarkReferenceVias(kernel_, reference_net_);

  for (const Via& via : kernel_.ViasOnLayer(layer_)) {
    // Vias of other nets are flashed in both passes, grown in the second. A marked via gets a
    // flash in the first pass only where the mask has removed the plane, and a heat relief in the
    // second only where the plane remains.
    if ((via.flags & kViaMarked) == 0) {
      Flash(via.at, size + growth_, false);
    } else if (!IsSecondPass()) {
      if (IsOnMask(via.at, size)) Flash(via.at, size, false);
    } else if (exposure_.airgap.via_heat_relief.on() && !IsOnMask(via.at, size)) {
      PlotHeatRelief(via.at, size);
    }
  }
}

void LayerPlotter::PlotHeatRelief(Point centre, int pad_size) {
  const int width = exposure_.relief_width;
  const HeatRelief relief = MakeHeatRelief(centre, pad_size, width, exposure_.airgap.thrupass.mils);
  for (const Arc& arc : relief.arcs) run_.Draw([&] { kernel_.DrawWideArc(arc, width); });
  for (const Segment& bar : relief.bars) PlotSegment(bar, width);
}

bool LayerPlotter::IsOnMask(Point point, int item_size) {
  // An item counts as on the mask within a quarter of its size: 60 gives a reach of 15. A size of
  // 0, as for trace ends, tests the point itself.
  const double reach = item_size / 4.0;
  const PickWindow window = PickWindow::Around(point, Round(reach));
  const auto next = [&](int start) {
    return kernel_.PickUnplacedElement(kAirgapMaskSymbol, start, kAllElements, window);
  };
  // The window only finds candidates, and IsOnMaskElement decides. Each search starts one past the
  // last hit; starting at the hit itself could find it again without end.
  for (auto element = next(0); element; element = next(element->index + 1)) {
    if (IsOnMaskElement(*element, point, reach)) return true;
  }
  return false;
}

void LayerPlotter::PlotSegment(const Segment& segment, int width, DrilledEnds drilled) {
  run_.Draw([&] { kernel_.DrawWideLine(segment.from, segment.to, width, drilled); });
}

void LayerPlotter::PlotBox(const Box& box) {
  run_.Draw([&] { kernel_.DrawFilledBox(box.least, box.Size()); });
}

void LayerPlotter::Flash(Point centre, int size, bool square) {
  // A size of 0 means no pad on this layer, and nothing is flashed.
  if (size > 0) run_.Draw([&] { kernel_.DrawFlash(centre, size, square); });
}

}  // namespace etchwork::postprocess
