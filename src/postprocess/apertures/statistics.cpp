/*
 * Shows a page of board totals and three bar charts of how segments are spread over the layers.
 * The charts differ only in how their counts are gathered: the kernel counts the traces, while
 * CountElements adds up the elements of each placed component or of each copper area.
 * ShowLayerSpread then draws any of them in the same way, with the total as 100%.
 */
#include "postprocess/apertures/statistics.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/size_text.h"

namespace etchwork::postprocess {
namespace {

constexpr int kFieldRow = 24;

constexpr TextPosition kChartTitlePlace{3, 15};
constexpr TextPosition kTotalPlace{5, 2};
constexpr int kUpperRulerRow = 7;
constexpr int kLowerRulerRow = 22;
constexpr int kBarColumn = 11;
constexpr int kFullBar = 70;

constexpr Colours kRulerColours{kWhite, kLightGrey};
constexpr Colours kTrackColours{kWhite, kCyan};

constexpr std::string_view kRuler =
    "          0%              25%              50%              75%             100%";

std::string Dimension(int mils) {
  return InchDigits(mils) + kInchMark + "/" + MillimetreDigits(mils, 2) + "mm ";
}

template <typename Record>
int Count(Walk<Record> walk) {
  return static_cast<int>(std::ranges::distance(walk.begin(), walk.end()));
}

int CountPins(Kernel& kernel) {
  int pins = 0;
  for (const Component& component : kernel.Components()) {
    // Counts by component and not by symbol: a symbol with 14 pads that is placed three times adds
    // 42. A component whose symbol can't be found adds nothing.
    if (const auto symbol = kernel.GetSymbol(component.symbol)) pins += symbol->pad_count;
  }
  return pins;
}

void CountElements(Kernel& kernel, SymbolId symbol, bool mirrored, SegmentCounts& counts) {
  for (const SymbolElement& element : kernel.SymbolElements(symbol)) {
    // Print layers are left out of the total as well, since the chart has no row for them and its
    // percentages would otherwise not add up to 100.
    if (IsPrintLayer(element.layer)) continue;
    // A mirrored component has its elements on the opposite layers, so they are counted there and
    // not where the symbol has them.
    ++counts.by_layer[LayerNumber(mirrored ? Mirrored(element.layer) : element.layer)];
    ++counts.total;
  }
}

void ShowBar(TextScreen& screen, int row, int count, int total) {
  constexpr int kLabelGap = 2;
  // The total must not be zero. A count of 30 in 120 gives 30 * 70 / 120 = 17 cells; 1 in 1000
  // would round down to none, so the lower limit keeps a single cell visible.
  const int length = std::clamp(count * kFullBar / total, 1, kFullBar);
  const std::string label =
      FormatNumber(100.0 * count / total, 2) + "% (" + std::to_string(count) + ")";

  const bool fits = std::ssize(label) <= length;
  // The text is padded to the bar's length, so it draws the bar itself; when the label does not
  // fit, the bar is blank.
  screen.PrintAt({row, kBarColumn}, RightAligned(fits ? label : "", length), kBannerColours);
  // Leaves two cells free: a bar of 5 cells covers columns 11 to 15, and its label starts in
  // column 18.
  if (!fits) screen.PrintAt({row, kBarColumn + length + kLabelGap}, label, kTitleColours);
}

void ShowLayerSpread(Design& design, std::string_view title, const std::string& total_label,
                     const SegmentCounts& counts) {
  TextScreen& screen = design.screen;
  Clock& clock = design.frame.clock;
  design.frame.fields.ClearScreen();
  screen.Print("FILE: " + design.name + "                                     DT:" +
               clock.DateText() + " TM: " + clock.TimeText());
  screen.PrintAt(kChartTitlePlace, title, kTitleColours);
  screen.PrintAt(kTotalPlace, total_label + NumberText(counts.total) + "= 100%");
  screen.PrintAt({kUpperRulerRow, 1}, kRuler, kRulerColours);
  screen.PrintAt({kLowerRulerRow, 1}, kRuler, kRulerColours);

  for (const Layer layer : kAllLayers) {
    if (IsPrintLayer(layer)) continue;
    // Layer 1 stands on row 8, right below the upper ruler; the lower ruler on row 22 leaves room
    // up to layer 14.
    const int row = kUpperRulerRow + LayerNumber(layer);
    screen.PrintAt({row, 1}, LayerTitle(design.kernel, layer), kRulerColours);
    // The full track goes first and the bar is printed over its left part, so the rest of the
    // track stays visible.
    screen.PrintAt({row, kBarColumn}, Blanks(kFullBar), kTrackColours);
    // An empty layer shows only its track. Skipping it also keeps an empty chart, whose total is
    // zero, away from the divisions in ShowBar.
    if (const int count = counts.by_layer[LayerNumber(layer)]) {
      ShowBar(screen, row, count, counts.total);
    }
  }
  design.WaitForField("Continue ..", kFieldRow);
}

}  // namespace

void ShowBoardStatistics(Design& design) {
  Kernel& kernel = design.kernel;
  TextScreen& screen = design.screen;
  const auto outline = kernel.GetBoardOutline();
  // A board without an outline is shown with dimensions of zero.
  const Point size = outline ? outline->box.Size() : Point{};
  const int pins = CountPins(kernel);
  const int vias = kernel.CountVias();

  design.frame.fields.ClearScreen();
  // Set once for the whole page, as the lines below name no colour of their own.
  screen.SetColour(kTitleColours);
  screen.PrintLine("FILE: " + design.name +
                   "          BOARD STATISTICS       DATE: " + design.frame.clock.DateText());
  screen.PrintLine();
  screen.PrintLine();
  screen.PrintLine("MAXIMAL BOARD DIMENSIONS:              VERTICAL:   " + Dimension(size.y));
  screen.PrintLine("                                       HORIZ0NTAL: " + Dimension(size.x));

  const std::pair<std::string, int> counts[] = {
      {"NUMBER OF COMPONENTS DEFINED ON THE BOARD:         ", Count(kernel.Components())},
      {"NUMBER OF SYMBOLS DEFINED IN LOCAL LIBRARY:        ", Count(kernel.Symbols())},
      {"NUMBER OF DEVICE DESCRIPTIONS IN LOCAL LIBRARY:    ", Count(kernel.Devices())},
      {"NUMBER OF PADS/HOLES FOR COMPONENT PINS:           ", pins},
      {"NUMBER OF VIA PAD/HOLES:                           ", vias},
      {"NUMBER OF PADS/HOLES IN THE BOARD:                 ", pins + vias},
  };
  for (const auto& [label, count] : counts) {
    screen.PrintLine();
    screen.PrintLine(label + NumberText(count));
  }
  design.WaitForField(" Continue.... ", kFieldRow);
}

void ShowTraceSpread(Design& design) {
  // Trace counts come ready from the kernel, total included, so CountElements has no part in this
  // chart.
  ShowLayerSpread(design, "STATISTICS OF TRACE SEGMENTS SPREAD ON LAYERS",
                  "Total number of Trace Segments: ", design.kernel.CountSegmentsByLayer());
}

void ShowConductorSpread(Design& design) {
  SegmentCounts counts;
  // Goes through the components, so a symbol's conductors count once for every time it is placed,
  // each time on the layers of that placement.
  for (const Component& component : design.kernel.Components()) {
    const auto placement = design.kernel.GetComponentPlacement(component.id);
    // A component without a placement is counted as unmirrored.
    CountElements(design.kernel, component.symbol, placement && placement->mirrored, counts);
  }
  ShowLayerSpread(design, "STATISTICS OF CONDUCTOR SEGMENTS SPREAD ON LAYERS",
                  "Total number of Conductor Segments: ", counts);
}

void ShowGroundplaneSpread(Design& design) {
  SegmentCounts counts;
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    // The copper areas are kept as symbols of their own, numbered from 1, and their elements count
    // on the layers they are stored with.
    CountElements(design.kernel, CopperAreaSymbol(area), /*mirrored=*/false, counts);
  }
  ShowLayerSpread(design, "STATISTICS OF GROUNDPLANE SEGMENTS SPREAD ON LAYERS",
                  "Total number of Groundplane/Copper Segments: ", counts);
}

}  // namespace etchwork::postprocess
