// The geometry of a stringer: which way it leaves its pad, the boxes that must stay clear of
// copper, and the coarse test of a piece of copper against such a box. Plain functions over plain
// data, in mils.
#pragma once

#include <vector>

#include "kernel/geometry.h"
#include "kernel/symbol_element.h"

namespace etchwork::editing::stringers {

enum class Direction { kRight = 0, kUp = 1, kLeft = 2, kDown = 3 };

enum class DirectionMode { kOutward = 0, kFan = 1, kInward = 2 };

// The directions to try, in order.
std::vector<Direction> DirectionSequence(DirectionMode mode, Direction outward);

// Away from the middle of the component. `pins` encloses the centres of its pads, `pad` is the
// copper of the pad itself.
Direction OutwardDirection(const Box& pins, Point pad_centre, const Box& pad);

struct StringerLimits {
  int margin = 0;        // Around the search window, beyond the greatest length.
  int start_length = 0;  // The first length tried.
};

struct StringerShape {
  int width = 0;
  int clearance = 0;
  int least_length = 0;
  int via_size = 0;
  bool end_via = false;
};

StringerLimits LimitsOf(const StringerShape& shape);

// Where a stringer of that length ends, measured from the edge of the pad.
Point StringerEnd(Direction direction, int length, Point pad_centre, const Box& pad);

// The trace from the pad's centre to its end, grown by the clearance on every side.
PickWindow StringerBox(Direction direction, int length, Point pad_centre, const Box& pad,
                       const StringerShape& shape);

// The via at the end, grown by the clearance.
PickWindow ViaBox(Point end, const StringerShape& shape);

// Whether an element that a window search gave back can touch the window. Coarse: it errs on the
// side of a hit, except that a line of no length never hits.
bool HindranceHit(const SymbolElement& element, const PickWindow& window);

// The edges of a conductor of width w: two thin lines or arcs, and its round ends.
std::vector<SymbolElement> LineOutline(const SymbolElement& line);
std::vector<SymbolElement> ArcOutline(const SymbolElement& arc);

}  // namespace etchwork::editing::stringers
