// Reads the holes of a drill tape as a drilling machine would, for judging ours. It shares no code
// with the suite.
#pragma once

#include <set>
#include <string>
#include <utility>

namespace etchwork {

// In mils, from a tape in ASCII and inches with two digits before the point and no trailing zeros,
// as the drill tape is made by default.
std::multiset<std::pair<int, int>> ReadTapeHoles(const std::string& tape);

}  // namespace etchwork
