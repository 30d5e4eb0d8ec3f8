// The areas of the graphics screen, and the window that its view opens on the board. Pixels here
// are those that programs compute with; a frame is painted at the resolution of the real window.
#pragma once

#include <optional>

#include "kernel/geometry.h"

namespace etchwork::host {

inline constexpr Point kScreenSize{696, 480};
inline constexpr Point kCellSize{8, 16};  // Of a character.

// The view is at the top left. The menu column is to its right; the two lines are below both.
inline constexpr Point kViewSize{552, 448};
inline constexpr int kMenuRowCount = 18;
inline constexpr int kMenuRowHeight = 24;
inline constexpr int kStatusLineTop = kViewSize.y;
inline constexpr int kMessageLineTop = kStatusLineTop + kCellSize.y;

// Item 1 is at the bottom.
constexpr int MenuRowTop(int item) { return kViewSize.y - kMenuRowHeight * item; }

// The item whose row holds the pixel: 0 for the title, nothing outside the column.
std::optional<int> MenuRowAt(Point pixel);

constexpr bool IsInView(Point pixel) { return Box{{}, kViewSize - Point{1, 1}}.Contains(pixel); }

struct View {
  Point centre;
  int zoom = 10;  // Units a pixel, at least 1.

  bool operator==(const View&) const = default;

  Point ToPixel(Point place) const;
  Point ToPlace(Point pixel) const;
  Box Shown() const;
};

// The nearest point of the grid that runs through `origin`. A grid below 2 changes nothing.
Point Snapped(Point point, int grid, Point origin = {});

}  // namespace etchwork::host
