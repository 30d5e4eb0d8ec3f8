/*
 * Converts between pixels and places on the board around the middle of the view, and finds the
 * menu row under a pixel. Both conversions flip y, which grows upward on the board.
 */
#include "host/screen/view.h"

namespace etchwork::host {
namespace {

constexpr Point kViewMiddle{kViewSize.x / 2, kViewSize.y / 2};

// Halves go up.
int RoundedQuotient(int value, int divisor) {
  // Floor of the quotient plus a half: 15 by 10 gives floor(40 / 20) = 2, and -15 gives floor(-20
  // / 20) = -1.
  return FloorDivide(2 * value + divisor, 2 * divisor);
}

}  // namespace

std::optional<int> MenuRowAt(Point pixel) {
  const Box column{{kViewSize.x, 0}, {kScreenSize.x - 1, kViewSize.y - 1}};
  if (!column.Contains(pixel)) return std::nullopt;
  if (pixel.y < MenuRowTop(kMenuRowCount)) return 0;
  // Counts from the bottom: y 447 gives row 1, y 16 gives 431 / 24 + 1 = 18.
  return (kViewSize.y - 1 - pixel.y) / kMenuRowHeight + 1;
}

Point View::ToPixel(Point place) const {
  const Point offset = place - centre;
  return kViewMiddle + Point{RoundedQuotient(offset.x, zoom), -RoundedQuotient(offset.y, zoom)};
}

Point View::ToPlace(Point pixel) const {
  const Point offset = (pixel - kViewMiddle) * zoom;
  return {centre.x + offset.x, centre.y - offset.y};
}

Box View::Shown() const { return {centre - kViewMiddle * zoom, centre + kViewMiddle * zoom}; }

Point Snapped(Point point, int grid, Point origin) {
  if (grid < 2) return point;
  const Point offset = point - origin;
  return origin + Point{RoundedQuotient(offset.x, grid), RoundedQuotient(offset.y, grid)} * grid;
}

}  // namespace etchwork::host
