// The elements of a symbol as the segments that the check processor understands.
#pragma once

#include <optional>
#include <vector>

#include "check/check_records.h"
#include "kernel/symbol_element.h"

namespace etchwork::check {

// A line as it is, a rectangle along its longer axis; nothing for other kinds. It has no net yet.
std::optional<CheckTrace> StraightShape(const SymbolElement& element);

// Chords that stray from the arc by at most `tolerance`, which is 1 mil or more.
std::vector<Segment> ArcToChords(const Arc& arc, double tolerance);

}  // namespace etchwork::check
