// Where the two screens lie in a window of any size. The graphics screen keeps its proportions and
// is centred; the text screen fills the window.
#pragma once

#include "host/screen/painting/canvas.h"
#include "platform/text_screen.h"

namespace etchwork::host {

class ScreenLayout {
 public:
  explicit ScreenLayout(Point window_size);

  double scale() const { return scale_; }  // Dots a pixel.

  // Of the graphics screen. Neighbouring areas meet without a gap.
  Area AreaOf(Point corner_pixel, Point size_in_pixels) const;
  Point PixelAt(Point dot) const;

  // Of the text screen.
  Area AreaOf(TextPosition cell) const;
  TextPosition CellAt(Point dot) const;

 private:
  Point DotAt(Point pixel) const;

  Point window_size_;
  double scale_;
  Point margin_;
};

}  // namespace etchwork::host
