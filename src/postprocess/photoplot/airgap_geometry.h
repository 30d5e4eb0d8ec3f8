// The geometry of an airgap plot. Sizes are in mils.
#pragma once

#include <optional>
#include <vector>

#include "kernel/plane.h"
#include "kernel/symbol_element.h"
#include "modules/aperture_file.h"

namespace etchwork::postprocess {

// The nearest size that has a D-code, the smaller of two; `size` itself when none has.
int NearestAperture(const ApertureTable& table, int size, ApertureColumn column);

// A gap around a pad that leaves it joined to the plane by four bridges on the diagonals. A pad too
// small for those gets a bar above and one below.
struct HeatRelief {
  std::vector<Arc> arcs;
  std::vector<Segment> bars;
};

HeatRelief MakeHeatRelief(Point centre, int pad_size, int line_width, int thrupass);

// Shortened by so much at each end; nothing when it is too short for that.
std::optional<Segment> TrimSegment(Segment segment, int at_start, int at_end);

// For an element of the airgap mask that the kernel found within `reach` of the point.
bool IsOnMaskElement(const SymbolElement& element, Point point, double reach);

// Wider and higher by `growth`, about the same centre.
Box GrownBy(const Box& box, int growth);

}  // namespace etchwork::postprocess
