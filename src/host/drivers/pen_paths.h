// The paths along which a round pen draws what is not a straight line. All in mils.
#pragma once

#include "host/screen/stroke_font.h"
#include "kernel/plane.h"

namespace etchwork::host {

// Equal chords, none further than half a mil from the arc or longer than 30 degrees.
Polyline Chords(const Arc& arc);

Box SquareAbout(Point centre, int side);

// Once round, counter-clockwise from the lower left corner.
Polyline Sides(const Box& box);

// Covers the box: round its inside, then to and fro from the bottom up.
Polyline PaintingPath(const Box& box, int pen_width);

// The closed line that keeps this distance from the segment.
Polyline OutlineAround(const Segment& segment, double distance);

}  // namespace etchwork::host
