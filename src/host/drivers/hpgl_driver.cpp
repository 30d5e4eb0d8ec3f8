/*
 * Draws everything as pen paths through Follow, which picks up the right pen, lifts it only where
 * a path doesn't continue the last one, and converts to plotter units. A painting pen also covers
 * the width of strokes and the inside of boxes with extra passes; other pens draw centre lines and
 * outlines.
 */
#include "host/drivers/hpgl_driver.h"

#include <span>
#include <string>

#include "host/drivers/pen_paths.h"

namespace etchwork::host {
namespace {

constexpr int kPlotterUnitsPerInch = 1016;
constexpr int kUsualPenWidth = 11;
constexpr int kFastestSetting = 7;
constexpr int kSpeedPerSetting = 5;  // Centimetres a second.
constexpr double kPassPitch = 0.75;  // Of the pen's width, so that passes overlap.

std::string Instruction(const char* mnemonic, Point at) {
  return mnemonic + std::to_string(at.x) + "," + std::to_string(at.y) + ";";
}

}  // namespace

void HpglDriver::BeginPlot(int speed_setting, const ApertureTable&) {
  pen_held_.reset();
  pen_down_at_.reset();
  Write("IN;");
  // Setting 3 gives VS15; one outside the range writes no speed at all.
  if (speed_setting >= 1 && speed_setting <= kFastestSetting) {
    Write("VS" + std::to_string(kSpeedPerSetting * speed_setting) + ";");
  }
}

void HpglDriver::EndPlot() {
  Write("PU;");
  Write("SP0;");
  pen_held_.reset();
}

void HpglDriver::Stroke(const Polyline& points, int width) {
  Follow(points);
  if (!pen().paints) return;
  for (std::size_t end = 1; end < points.size(); ++end) {
    Widen({points[end - 1], points[end]}, width);
  }
}

// A round pad becomes a stroke of no length for a painting pen, which Widen fills with circles;
// other pens draw just its edge.
void HpglDriver::Flash(Point centre, int size, bool square) {
  if (square) return FillBox(SquareAbout(centre, size));
  if (pen().paints) return Stroke({centre, centre}, size);
  Follow(Chords({centre, size / 2, 0, kFullTurn}));
}

void HpglDriver::FillBox(const Box& box) {
  Follow(pen().paints ? PaintingPath(box, Round(PenWidthOnBoard())) : Sides(box));
}

double HpglDriver::PenWidthOnBoard() const {
  const double on_paper = pen().width == 0 ? kUsualPenWidth : pen().width;
  // The larger the plot, the less board a pen covers: at twice full scale a width of 11 counts as
  // 5.5.
  return on_paper * kFullPlotScale / scale();
}

// Points are whole mils, so passes closer than one would only repeat each other.
void HpglDriver::Widen(const Segment& segment, int width) {
  const double pen_width = PenWidthOnBoard();
  const double pitch = std::max(kPassPitch * pen_width, 1.0);
  // Starts where the pen's outer edge meets the stroke's edge and works inwards. Width 50 with a
  // pen of 11 gives distances 19.5, 11.25 and 3. A stroke no wider than the pen gets no passes.
  for (double distance = (width - pen_width) / 2; distance > 0; distance -= pitch) {
    Follow(OutlineAround(segment, distance));
  }
}

void HpglDriver::Follow(const Polyline& path) {
  if (pen_held_ != pen().number) {
    Write("SP" + std::to_string(pen().number) + ";");
    pen_held_ = pen().number;
    // The new pen has drawn nothing yet, so the path must begin with a PU.
    pen_down_at_.reset();
  }

  const Point start = InPlotterUnits(path.front());
  if (pen_down_at_ != start) Write(Instruction("PU", start));
  pen_down_at_.reset();
  for (const Point point : std::span(path).subspan(1)) {
    pen_down_at_ = InPlotterUnits(point);
    Write(Instruction("PD", *pen_down_at_));
  }
}

Point HpglDriver::InPlotterUnits(Point point) const {
  const auto convert = [this](double mils) {
    return Round(mils * scale() * kPlotterUnitsPerInch / (kMilsPerInch * kFullPlotScale));
  };
  return {convert(point.x), convert(point.y)};
}

}  // namespace etchwork::host
