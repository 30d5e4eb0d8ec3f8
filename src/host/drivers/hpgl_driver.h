// HPGL.BIN, the pen plotter's driver: one HP-GL instruction a record, counted from the lower left
// corner of the sheet.
#pragma once

#include <optional>

#include "host/drivers/plot_driver.h"
#include "kernel/plane.h"

namespace etchwork::host {

class HpglDriver : public PlotDriver {
 public:
  using PlotDriver::PlotDriver;

  void BeginPlot(int speed_setting, const ApertureTable& apertures) override;
  void EndPlot() override;

 private:
  void Stroke(const Polyline& points, int width) override;
  void Flash(Point centre, int size, bool square) override;
  void FillBox(const Box& box) override;

  double PenWidthOnBoard() const;
  void Widen(const Segment& segment, int width);
  void Follow(const Polyline& path);
  Point InPlotterUnits(Point point) const;

  std::optional<int> pen_held_;
  std::optional<Point> pen_down_at_;  // In plotter units.
};

}  // namespace etchwork::host
