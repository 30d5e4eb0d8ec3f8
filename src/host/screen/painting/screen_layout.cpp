/*
 * Converts between window dots and the positions of both screens. Graphics pixels share one scale
 * and a margin, whereas text cells divide the window's width and height separately.
 */
#include "host/screen/painting/screen_layout.h"

#include <algorithm>
#include <cmath>

#include "host/screen/view.h"

namespace etchwork::host {

ScreenLayout::ScreenLayout(Point window_size)
    : window_size_(window_size),
      scale_(std::min(1.0 * window_size.x / kScreenSize.x, 1.0 * window_size.y / kScreenSize.y)),
      margin_{Round((window_size.x - scale_ * kScreenSize.x) / 2),
              Round((window_size.y - scale_ * kScreenSize.y) / 2)} {}

Area ScreenLayout::AreaOf(Point corner_pixel, Point size_in_pixels) const {
  const Point corner = DotAt(corner_pixel);
  // The size is the distance between two rounded corners. At scale 1.3 three pixels in a row are
  // 1, 2 and 1 dots wide, yet they meet exactly.
  return {corner, DotAt(corner_pixel + size_in_pixels) - corner};
}

Point ScreenLayout::PixelAt(Point dot) const {
  const Point offset = dot - margin_;
  // Rounding down makes a dot just before the margin's end pixel -1, not 0.
  return {Truncate(std::floor(offset.x / scale_)), Truncate(std::floor(offset.y / scale_))};
}

Area ScreenLayout::AreaOf(TextPosition cell) const {
  const auto far_corner = [this](int row, int column) {
    return Point{column * window_size_.x / TextScreen::kColumns,
                 row * window_size_.y / kHelpLineRow};
  };
  const Point corner = far_corner(cell.row - 1, cell.column - 1);
  return {corner, far_corner(cell.row, cell.column) - corner};
}

TextPosition ScreenLayout::CellAt(Point dot) const {
  // The floor keeps dots left of or above the window out of cell 1.
  return {FloorDivide(dot.y * kHelpLineRow, window_size_.y) + 1,
          FloorDivide(dot.x * TextScreen::kColumns, window_size_.x) + 1};
}

Point ScreenLayout::DotAt(Point pixel) const {
  return margin_ + Point{Round(pixel.x * scale_), Round(pixel.y * scale_)};
}

}  // namespace etchwork::host
