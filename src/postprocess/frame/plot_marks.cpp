/*
 * Computes outlines and alignment marks as plain lists of segments, and plots such lists. Nothing
 * is drawn until PlotOutlineLines passes the lines to the PlotRun one by one.
 */
#include "postprocess/frame/plot_marks.h"

namespace etchwork::postprocess {

std::vector<Segment> OutlineSegments(Kernel& kernel) {
  std::vector<Segment> sides;
  // A page without an outline gives an empty list, and so no corner marks.
  if (const auto outline = kernel.GetBoardOutline()) {
    for (const TraceSegment& side : kernel.TraceSegments(outline->trace)) {
      sides.push_back({side.from.at, side.to.at});
    }
  }
  return sides;
}

std::vector<Segment> CornerMarks(const std::vector<Segment>& outline, int longest) {
  std::vector<Segment> marks;
  for (const Segment& side : outline) {
    const double length = Distance(side.from, side.to);
    // With a longest of 500, a side of 3000 gets a share of 1/6 and marks of 500, while a side of
    // 900 gets 1/3 and marks of 300. A side of no length takes the second branch, which avoids
    // dividing by zero.
    const double share = length > 3 * longest ? longest / length : 1.0 / 3;
    const Point way = side.to - side.from;
    const Point mark{Round(way.x * share), Round(way.y * share)};
    marks.push_back({side.from, side.from + mark});
    marks.push_back({side.to, side.to - mark});
  }
  return marks;
}

std::vector<Segment> ReferenceMark() {
  constexpr int kSize = 200;
  constexpr Point kOrigin;
  constexpr Point kTop{0, kSize};
  constexpr Point kRight{kSize, 0};
  // The last line runs from the origin to (200, 200) and crosses the slanted side at (100, 100).
  return {{kOrigin, kTop}, {kTop, kRight}, {kRight, kOrigin}, {kOrigin, kTop + kRight}};
}

void PlotOutlineLines(Kernel& kernel, PlotRun& run, const std::vector<Segment>& lines) {
  if (run.target().IsPen()) kernel.SetDirectColour(kFirstPen);
  kernel.SetPlotLineWidth(kernel.GetParameter(kParamTextSilkDefaults.outline_width));
  for (const Segment& line : lines) run.Draw([&] { kernel.DrawLine(line.from, line.to); });
}

}  // namespace etchwork::postprocess
