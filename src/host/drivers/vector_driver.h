// DORVAK.BIN, the driver of the vector lines in a generic plot file. Every figure stands alone,
// with its width, so that a reader may take the sections of such a file in any order.
#pragma once

#include <initializer_list>
#include <string>

#include "host/drivers/plot_driver.h"

namespace etchwork::host {

class VectorDriver : public PlotDriver {
 public:
  using PlotDriver::PlotDriver;

 private:
  void Stroke(const Polyline& points, int width) override;
  void StrokeArc(const Arc& arc, int width) override;
  void Flash(Point centre, int size, bool square) override;
  void FillBox(const Box& box) override;

  void WriteLine(std::string keyword, std::initializer_list<int> numbers);
};

}  // namespace etchwork::host
