/*
 * Estimates a box around a shape and tests it against the view, so that shapes surely outside can
 * be left out.
 */
#include "host/screen/frame.h"

#include <algorithm>
#include <cstdlib>

namespace etchwork::host {

bool MayShow(const Shape& shape, const View& view) {
  Box centre_line{shape.at, shape.at};
  switch (shape.kind) {
    case ShapeKind::kLine:
    case ShapeKind::kRectangle:
    case ShapeKind::kFilledRectangle:
      centre_line = centre_line.Joined(shape.at + shape.extent);
      break;
    case ShapeKind::kArc:
    case ShapeKind::kCircle:
      centre_line = centre_line.Grown(std::abs(shape.radius));
      break;
    case ShapeKind::kText:
      // The full length counts in all directions, whatever the rotation: five characters of 10 by
      // 12 grow the anchor by 50.
      centre_line = centre_line.Grown(
          std::max(shape.extent.x * static_cast<int>(shape.text.size()), shape.extent.y));
      break;
    case ShapeKind::kRoundFlash:
    case ShapeKind::kSquareFlash:
      break;
    case ShapeKind::kUprightCross:
    case ShapeKind::kDiagonalCross:
    case ShapeKind::kMarkerBox:
    case ShapeKind::kScreenText:
      // Not measured here, so they always count as visible.
      return true;
  }
  // Adds the full width, not half, as a margin.
  return centre_line.Grown(std::max(shape.width, shape.hole) + view.zoom).Meets(view.Shown());
}

}  // namespace etchwork::host
