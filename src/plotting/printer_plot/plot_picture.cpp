/*
 * Paints a generic plot through a DotPainter as a line drawing, an artwork or an airgap artwork.
 * Later shapes overwrite the dots of earlier ones, so the order of painting decides the picture:
 * holes are cleared after the copper is filled, and for an airgap artwork the gaps are first
 * erased from an inked band and the ordinary artwork is painted into them. Helpers expect the ink
 * to be on unless they erase, and whoever turns it off turns it on again. TurnToLandscape changes
 * the plot itself and so belongs before the painting of any band.
 */
#include "plotting/printer_plot/plot_picture.h"

#include <algorithm>

#include "modules/angles.h"

namespace etchwork::plotting::printing {
namespace {

// Pads and vias of a line drawing reach so far from their centre.
constexpr int kMarkReach = 12;

Segment LineOf(const SymbolElement& line) { return {line.at, line.to}; }

std::vector<Segment> OutlineSides(const GenericPlot& plot) {
  std::vector<Segment> sides;
  // Joins neighbouring points without closing the figure: an outline that should close must repeat
  // its first point. No points or a single one give no sides.
  for (std::size_t point = 1; point < plot.outline.size(); ++point) {
    sides.push_back({plot.outline[point - 1], plot.outline[point]});
  }
  return sides;
}

void Stroke(DotPainter& painter, const SymbolElement& shape, int brush) {
  if (shape.kind == ElementKind::kLine) {
    painter.StrokeLine(LineOf(shape), brush);
  } else if (shape.kind == ElementKind::kRectangle) {
    painter.StrokeBox(shape.AsBox());
  } else {
    painter.StrokeArc(ExactArc::Of(shape.AsArc()), brush);
  }
}

void Fill(DotPainter& painter, const SymbolElement& shape, double growth = 0) {
  if (shape.kind == ElementKind::kLine) {
    painter.FillSegment(LineOf(shape), shape.width + growth);
  } else if (shape.kind == ElementKind::kRectangle) {
    // `growth` counts for both sides together, so a margin takes half of it. A growth of 22 makes
    // a line of 10 mils 32 wide, and moves each side of a rectangle out by 12, one mil extra
    // included.
    painter.FillRectangle(shape.AsBox(), growth > 0 ? growth / 2 + 1 : 0);
  } else {
    painter.FillArc(ExactArc::Of(shape.AsArc()), shape.width + growth);
  }
}

void FillPad(DotPainter& painter, Point at, double size, bool square) {
  if (square) return painter.FillRectangle({at, at}, size / 2);
  painter.FillDisc(at, size);
}

void PaintOutlineAndStrokes(DotPainter& painter, const GenericPlot& plot) {
  for (const Segment& side : OutlineSides(plot)) painter.StrokeLine(side);
  for (const SymbolElement& stroke : plot.strokes) Stroke(painter, stroke, stroke.width);
}

void PaintLineDrawing(DotPainter& painter, const GenericPlot& plot) {
  PaintOutlineAndStrokes(painter, plot);
  for (const PlottedPad& pad : plot.pads) {
    // The first pad gets an upright cross, from {12, 0} and its quarter turn, and the others a
    // diagonal one, from {12, 12}.
    const Point arm{kMarkReach, pad.first ? 0 : kMarkReach};
    for (const Point half : {arm, Turned(arm, 1)})
      painter.StrokeLine({pad.at - half, pad.at + half});
  }
  for (const PlottedPad& via : plot.vias) painter.StrokeBox(Box{via.at, via.at}.Grown(kMarkReach));
  for (const Conductor& conductor : plot.conductors) {
    if (conductor.role != AirgapRole::kMask) Stroke(painter, conductor.shape, 0);
  }
}

void PaintDrilledPad(DotPainter& painter, const PlottedPad& pad) {
  if (pad.size > 0) FillPad(painter, pad.at, pad.size, pad.square);
  // A hole is cleared even where the pad has no size of its own.
  if (pad.hole == 0) return;
  painter.SetInk(false);
  painter.FillDisc(pad.at, pad.hole);
  // The pads and vias that follow are painted with the same painter and need the ink back.
  painter.SetInk(true);
}

// The pads come last, so that no trace fills their holes.
void PaintArtwork(DotPainter& painter, const GenericPlot& plot) {
  PaintOutlineAndStrokes(painter, plot);
  for (const Conductor& conductor : plot.conductors) {
    // Masks put down no ink. In an airgap artwork EraseGaps has cleared their area, which stays
    // blank unless something else is painted there.
    if (conductor.role != AirgapRole::kMask) Fill(painter, conductor.shape);
  }
  for (const PlottedPad& pad : plot.pads) PaintDrilledPad(painter, pad);
  for (const PlottedPad& via : plot.vias) PaintDrilledPad(painter, via);
}

// A gap around the pad, but for four spokes on the axes. A pad too small for those gets a bar above
// and one below.
void EraseHeatRelief(DotPainter& painter, Point centre, int size, const PrintStyle& style) {
  constexpr double kQuadrant = 90;
  // The middle of the gap ring: a pad of 60 with an airgap of 12 gives 36, for a ring from 30 to
  // 42.
  const double radius = (size + style.airgap) / 2.0;

  // The round ends of two arcs take up one airgap of the spoke between them.
  const double sweep = kQuadrant - Degrees((style.airgap + style.thrupass) / radius);
  // With airgap 12 and thrupass 16, a pad of 60 has radius 36: 28 / 36 radians are about 45
  // degrees, which leaves arcs of 45. A pad of 20 has radius 16, where 28 / 16 radians are about
  // 100 degrees, so no arc is left and the bars are used.
  if (sweep > 0) {
    // The arcs are centred on the diagonals, which leaves the ink of the spokes standing on the
    // axes.
    for (const double middle : {45, 135, 225, 315}) {
      painter.FillArc({centre, radius, middle - sweep / 2, sweep}, style.airgap);
    }
    return;
  }
  for (const int height : {Round(radius), -Round(radius)}) {
    painter.FillSegment({centre + Point{-size / 2, height}, centre + Point{size / 2, height}},
                        style.airgap);
  }
}

void EraseGaps(DotPainter& painter, const GenericPlot& plot, const PrintStyle& style) {
  // Filled shapes come out a dot too small. A gap must not, or it may vanish between two dots.
  const double growth = style.airgap + painter.dot_size();

  for (const Segment& side : OutlineSides(plot)) painter.FillSegment(side, growth);
  // The ink around the board would otherwise be printed to the end of the band.
  painter.FillBeyond(plot.size);
  for (const SymbolElement& stroke : plot.strokes) {
    Stroke(painter, stroke, stroke.width + Round(growth));
  }
  for (const auto& [shape, role] : plot.conductors) {
    // Conductors of the reference net get no gap and so merge with the inked area. A mask is
    // cleared at its own size, other conductors with a gap around them.
    if (role != AirgapRole::kReference)
      Fill(painter, shape, role == AirgapRole::kMask ? 0 : growth);
  }

  const auto erase_pad = [&](const PlottedPad& pad, bool relief) {
    // A hole can be larger than its pad, and the gap must then clear the hole. In that case it is
    // round even for a square pad.
    const int size = std::max(pad.size, pad.hole);
    if (size == 0) return;
    if (pad.role != AirgapRole::kReference) {
      FillPad(painter, pad.at, size + growth, pad.square && size == pad.size);
    } else if (relief) {
      EraseHeatRelief(painter, pad.at, size, style);
    }
  };
  for (const PlottedPad& pad : plot.pads) erase_pad(pad, style.pad_relief);
  for (const PlottedPad& via : plot.vias) erase_pad(via, style.via_relief);
}

}  // namespace

void TurnToLandscape(GenericPlot& plot) {
  if (plot.size.y <= plot.size.x) return;
  // A quarter turn, shifted so that coordinates stay positive: in a plot 100 wide and 300 high,
  // {10, 20} goes to {280, 10}.
  const auto turn = [&](Point& point) { point = {plot.size.y - point.y, point.x}; };
  const auto turn_shape = [&](SymbolElement& shape) {
    turn(shape.at);
    turn(shape.to);
    // An extent is a direction and not a place, so it is turned without the shift.
    shape.extent = Turned(shape.extent, 1);
    shape.start += kQuarterTurn;
  };

  for (Point& point : plot.outline) turn(point);
  for (PlottedPad& pad : plot.pads) turn(pad.at);
  for (PlottedPad& via : plot.vias) turn(via.at);
  for (Conductor& conductor : plot.conductors) turn_shape(conductor.shape);
  for (SymbolElement& stroke : plot.strokes) turn_shape(stroke);
  // Must come last, since `turn` uses the old height for its shift. A second call then finds the
  // plot wide enough and does nothing.
  std::swap(plot.size.x, plot.size.y);
}

void PaintPlot(DotPainter& painter, const GenericPlot& plot, const PrintStyle& style) {
  if (style.mode != PrintMode::kArtwork) return PaintLineDrawing(painter, plot);
  // The flag can be set in any mode, so it is looked at only once the mode is known to be
  // kArtwork.
  if (style.airgap_artwork) {
    painter.SetInk(false);
    EraseGaps(painter, plot, style);
    painter.SetInk(true);
  }
  PaintArtwork(painter, plot);
}

}  // namespace etchwork::plotting::printing
