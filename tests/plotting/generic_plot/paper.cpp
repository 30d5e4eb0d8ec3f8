/*
 * Decodes printer bytes into a set of dots in one pass, with the paper row carried from command to
 * command, and follows touching dots through that set.
 */
#include "plotting/generic_plot/paper.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace etchwork {

Paper::Paper(std::string_view bytes) {
  std::size_t position = 0;
  const auto next = [&]() -> int { return static_cast<unsigned char>(bytes.at(position++)); };

  int row = 0;
  while (position < bytes.size()) {
    const int byte = next();
    if (byte == '\f') form_feeds_.push_back(row);
    if (byte == '\f' || byte == '\r') continue;

    const int command = byte == '\033' ? next() : 0;
    if (command == 'J') {
      row += next();
    } else if (command == 'L') {
      // The low byte is read in its own statement, since the operands of + have no fixed order.
      const int low = next();
      const int count = low + 256 * next();
      for (int column = 0; column < count; ++column) {
        const int pins = next();
        for (int pin = 0; pin < 8; ++pin) {
          // The top pin is the high bit, and pins are three rows apart.
          if (pins & (0x80 >> pin)) dots_.insert({row + 3 * pin, column});
        }
      }
    } else if (command != '@') {
      ADD_FAILURE() << "Unknown printer command before byte " << position;
      return;
    }
  }
}

bool Paper::Reaches(Dot start, int columns) const {
  std::set<Dot> seen;
  std::vector<Dot> open{start};
  while (!open.empty()) {
    const auto [row, column] = open.back();
    open.pop_back();
    // Dots already seen are dropped, so the search ends; a start without ink gives false.
    if (!Inked(row, column) || !seen.insert({row, column}).second) continue;
    if (std::abs(column - start.second) >= columns) return true;
    for (const int down : {-1, 0, 1}) {
      for (const int across : {-1, 0, 1}) open.emplace_back(row + down, column + across);
    }
  }
  return false;
}

}  // namespace etchwork
