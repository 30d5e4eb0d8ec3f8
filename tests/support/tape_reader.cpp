/*
 * Collects X and Y pairs by pattern, in a multiset so that a hole drilled twice counts twice.
 */
#include "support/tape_reader.h"

#include <regex>

namespace etchwork {

std::multiset<std::pair<int, int>> ReadTapeHoles(const std::string& tape) {
  const auto mils = [](const std::string& digits) {
    // Padding restores the dropped zeros: "015" becomes "01500", or 1500 mils.
    return std::stoi((digits + "000").substr(0, 5));
  };
  const std::regex block("X(\\d+)Y(\\d+)");
  std::multiset<std::pair<int, int>> holes;
  for (std::sregex_iterator match(tape.begin(), tape.end(), block), end; match != end; ++match) {
    holes.emplace(mils((*match)[1]), mils((*match)[2]));
  }
  return holes;
}

}  // namespace etchwork
