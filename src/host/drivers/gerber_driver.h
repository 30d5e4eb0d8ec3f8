// TREMOLIN.BIN, the photoplotter's driver. It writes RS-274X, one block a record, in whole mils.
//
// DOSKARI must be able to read the same file, so all definitions come before the first D-code and
// there are no comments, arcs or regions.
#pragma once

#include <optional>

#include "host/drivers/plot_driver.h"

namespace etchwork::host {

class GerberDriver : public PlotDriver {
 public:
  using PlotDriver::PlotDriver;

  void BeginPlot(int setting, const ApertureTable& apertures) override;
  void EndPlot() override;

 private:
  enum class Operation { kDraw = 1, kMove = 2, kFlash = 3 };

  // What has a size without a D-code is left out.
  void Stroke(const Polyline& points, int width) override;
  void Flash(Point centre, int size, bool square) override;
  void FillBox(const Box& box) override;

  void DefineApertures();
  int SmallestLineWidth() const;
  bool SelectAperture(int size, ApertureColumn column);
  void WriteOperation(Point at, Operation operation);

  ApertureTable apertures_;  // As defined in this file.
  int selected_code_ = 0;
  std::optional<Point> drawn_to_;  // While the last block is a draw.
};

}  // namespace etchwork::host
