// Up to three exact places, CP1 to CP3, that the user sets for the next command to take.
#pragma once

#include <optional>

#include "kernel/display.h"

namespace etchwork::library {

struct ControlPoints {
  std::optional<Point> first;
  std::optional<Point> second;
  std::optional<Point> third;

  // Fills the first free one; with none free it replaces the third.
  void Add(Point at) { (!first ? first : !second ? second : third) = at; }
  void Clear() { *this = {}; }

  bool HasTwo() const { return first && second; }
  bool HasThree() const { return HasTwo() && third; }
};

void DrawControlPoints(DisplayCalls& kernel, const ControlPoints& points);

}  // namespace etchwork::library
