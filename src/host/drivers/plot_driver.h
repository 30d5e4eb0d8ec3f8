// A plot driver turns shapes into the records of one plotter language.
#pragma once

#include <functional>
#include <string_view>

#include "host/screen/display_tables.h"
#include "host/screen/shape.h"
#include "host/screen/stroke_font.h"
#include "kernel/drivers.h"

namespace etchwork::host {

// Hands a record to the output device.
using RecordSink = std::function<void(std::string_view)>;

// What a pen plotter needs to know besides the shape.
struct PlotPen {
  int number = 1;
  int width = 0;        // In mils on the paper.
  bool paints = false;  // Fills widths and areas, rather than drawing centre lines and outlines.
};

class PlotDriver {
 public:
  explicit PlotDriver(RecordSink sink) : sink_(std::move(sink)) {}
  virtual ~PlotDriver() = default;

  // Forgets the last plot, but for its scale, and writes the opening.
  virtual void BeginPlot(int /*setting*/, const ApertureTable&) {}
  virtual void EndPlot() {}
  void SetScale(int scale_in_256ths) { scale_ = std::max(scale_in_256ths, 1); }

  // Breaks the shape down into the four figures below. Aids to the eye are dropped.
  void Plot(const Shape& shape, const PlotPen& pen);

 protected:
  // Strokes have round ends.
  virtual void Stroke(const Polyline& points, int width) = 0;
  virtual void StrokeArc(const Arc& arc, int width);  // As chords.
  virtual void Flash(Point centre, int size, bool square) = 0;
  virtual void FillBox(const Box& box) = 0;

  void Write(std::string_view record) const { sink_(record); }
  int scale() const { return scale_; }
  const PlotPen& pen() const { return pen_; }

 private:
  RecordSink sink_;
  int scale_ = kFullPlotScale;
  PlotPen pen_;
};

}  // namespace etchwork::host
