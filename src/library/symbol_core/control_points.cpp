#include "library/symbol_core/control_points.h"

#include <string>

namespace etchwork::library {

void DrawControlPoints(DisplayCalls& kernel, const ControlPoints& points) {
  constexpr int kSameAtEveryZoom = 0;

  // The marks are told apart by the way they are turned.
  const auto mark = [&](const std::optional<Point>& point, int quarter_turns) {
    if (!point) return;
    kernel.SetTextStyle(quarter_turns, kSameAtEveryZoom);
    kernel.DrawText(*point, std::string(1, kCursorMark));
  };
  mark(points.first, 0);
  mark(points.second, 2);
  mark(points.third, 1);
}

}  // namespace etchwork::library
