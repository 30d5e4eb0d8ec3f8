/*
 * Turns the segments of a trace into lines, and a via into one disc for all layers together. An
 * outline passes through TraceShapes as well, but ignores layer visibility, takes colour and width
 * from the style, and carries no layer.
 */
#include "host/scene/trace_shapes.h"

#include <algorithm>

#include "host/board/trace_geometry.h"

namespace etchwork::host {

void TraceShapes(const Database& database, const StoredTrace& trace, const DrawingStyle& style,
                 const ShapeSink& sink, int points, Point offset) {
  for (const PlacedSegment& segment : SegmentsOf(database, trace)) {
    if ((segment.end_flags & points) == 0) continue;
    if (!trace.IsOutline() && !style.Of(segment.layer).shown) continue;

    Shape line{.kind = ShapeKind::kLine,
               .at = segment.line.from + offset,
               .extent = segment.line.to - segment.line.from,
               .wide = style.true_widths};
    if (line.wide) line.width = trace.IsOutline() ? style.outline_width : segment.width;
    line.colour = trace.IsOutline() ? style.outline_colour : style.Of(segment.layer).colour;
    if (!trace.IsOutline()) line.layer = segment.layer;
    sink(line);
  }
}

void ViaShapes(const Database& database, const Via& via, const DrawingStyle& style,
               const ShapeSink& sink) {
  const PadSizes& sizes = database.via_defaults;
  // Starting from the hole keeps the via visible at that size when all layers are hidden. With a
  // hole of 30 and shown layers of 50 and 60, the diameter is 60.
  int diameter = sizes.hole;
  for (const Layer layer : kAllLayers) {
    if (style.Of(layer).shown) diameter = std::max(diameter, sizes.On(layer));
  }

  // The plot gets a circle given by its radius, so 60 becomes 30; the screen gets a flash given by
  // its diameter, with the hole in it.
  if (style.plotting) {
    sink({.kind = ShapeKind::kCircle,
          .at = via.at,
          .radius = diameter / 2,
          .colour = style.pad_colour});
  } else {
    sink({.kind = ShapeKind::kRoundFlash,
          .at = via.at,
          .width = diameter,
          .wide = true,
          .colour = style.pad_colour,
          .hole = sizes.hole});
  }
}

}  // namespace etchwork::host
