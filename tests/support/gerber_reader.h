// Reads a Gerber file as a board house would, for judging ours. It shares no code with the suite,
// knows only what a plain RS-274X film needs, and complains of everything else. Lengths are mils.
#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <vector>

namespace etchwork::gerber {

struct Flash {
  int x = 0;
  int y = 0;
  int size = 0;
  bool square = false;

  auto operator<=>(const Flash&) const = default;
};

struct Draw {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int width = 0;

  auto operator<=>(const Draw&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Flash& flash);
std::ostream& operator<<(std::ostream& stream, const Draw& draw);

struct Film {
  std::vector<Flash> flashes;
  std::vector<Draw> draws;
  std::vector<std::string> complaints;  // None for a sound and complete file.

  bool IsExposedAt(double x, double y) const;
};

Film ReadFilm(const std::string& text);

}  // namespace etchwork::gerber
