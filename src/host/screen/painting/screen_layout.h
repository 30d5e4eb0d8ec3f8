// Where the two screens lie in a window of any size. The graphics screen keeps its proportions and
// is centred; the text screen fills the window, with the host's help line under its rows.
#pragma once

#include "host/screen/painting/canvas.h"
#include "platform/text_screen.h"

namespace etchwork::host {

inline constexpr int kHelpLineRow = TextScreen::kRows + 1;

class ScreenLayout {
 public:
  explicit ScreenLayout(Point window_size);

  double scale() const { return scale_; }  // Dots a pixel.

  // Of the graphics screen. Neighbouring areas meet without a gap.
  Area AreaOf(Point corner_pixel, Point size_in_pixels) const;
  Point PixelAt(Point dot) const;

  // Of the text screen; the help line counts as its last row.
  Area AreaOf(TextPosition cell) const;
  TextPosition CellAt(Point dot) const;

 private:
  Point DotAt(Point pixel) const;

  Point window_size_;
  double scale_;
  Point margin_;
};

}  // namespace etchwork::host
