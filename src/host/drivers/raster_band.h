// The dots of one band of a printer plot, and the figures that ink or erase them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/plane.h"

namespace etchwork::host {

// In a point, x is the row and y the column. What lies off the band is dropped, at no cost.
class RasterBand {
 public:
  static constexpr int kRows = 480;
  static constexpr int kRowsPerInch = 216;

  // The head's eight pins stand three rows apart, so it takes three passes to print a stripe.
  static constexpr int kPins = 8;
  static constexpr int kPasses = 3;
  static constexpr int kStripeRows = kPins * kPasses;

  // A place or a size in dots, not rounded.
  struct Spot {
    double row = 0;
    double column = 0;
  };

  RasterBand() = default;
  RasterBand(int columns, bool inked);

  void SetInk(bool ink) { ink_ = ink; }

  void ThinLine(const Segment& line);
  void Stroke(const Segment& line, Spot brush_radii);
  void Sweep(const Segment& line, const Segment& way_of_its_start);

  // A byte a column, with that row in the highest bit, as far as the last column with ink.
  std::string PassBytes(int top_row) const;

 private:
  void Line(Spot from, Spot to);
  void Ellipse(Spot centre, Spot radii);
  void Quadrangle(const std::array<Spot, 4>& corners);
  void Span(int row, double first_column, double last_column);

  int columns_ = 0;
  std::vector<std::uint8_t> dots_;  // Row by row.
  bool ink_ = true;
};

}  // namespace etchwork::host
