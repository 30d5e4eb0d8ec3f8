// Paints shapes where a view shows them, on a canvas whose origin is the view's top left corner.
#pragma once

#include "host/screen/painting/canvas.h"
#include "host/screen/shape.h"
#include "host/screen/view.h"

namespace etchwork::host {

// Shapes that look alike are gathered and painted a few at a time, which Cairo does far faster than
// one by one or all at once. So the canvas is only up to date after Flush.
class ShapePainter {
 public:
  ShapePainter(Canvas& canvas, const View& view, double scale);

  void Paint(const Shape& shape);
  void Flush();

 private:
  struct Spot {
    double x = 0;
    double y = 0;
  };

  struct Look {
    int colour = 0;
    bool filled = false;
    double width = 0;  // In dots; 0 for a thin line.
    int line_style = 0;

    bool operator==(const Look&) const = default;
  };

  Look LookOf(const Shape& shape) const;
  void ChooseStroke();

  void AddPath(const Shape& shape);
  void AddLine(Spot from, Spot to);
  void AddRectangle(Spot corner, Spot opposite);
  void AddArc(Spot centre, double radius, int start, int sweep);
  void AddFlash(const Shape& flash);
  void AddText(const Shape& text);
  void AddMarker(const Shape& marker);
  void PaintScreenText(const Shape& text);

  Spot SpotOf(Point place) const;
  Spot Sharpened(Spot spot) const;

  Canvas& canvas_;
  cairo_t* cairo_;
  View view_;
  double scale_;
  double dots_per_unit_;
  int thin_width_;

  Look look_;
  int gathered_ = 0;
};

}  // namespace etchwork::host
