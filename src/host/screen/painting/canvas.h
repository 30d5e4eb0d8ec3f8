// A picture in memory, with the Cairo context that paints on it. Its pixels are the window's own,
// called dots here to tell them from the pixels that programs compute with.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

#include "kernel/geometry.h"

namespace etchwork::host {

using Rgb = std::uint32_t;  // 0xRRGGBB

// One of the sixteen colours of the PC, by the low four bits.
Rgb RgbOf(int colour);

// A rectangle of whole dots.
struct Area {
  Point corner;
  Point size;
};

class Canvas {
 public:
  explicit Canvas(Point size);

  Point size() const { return size_; }
  cairo_t* cairo() const { return cairo_.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(cairo()); }

  // Row by row from the top. The high byte of a dot means nothing.
  std::span<Rgb> Dots() const;

  void SetColour(Rgb colour, double opacity = 1);
  void Clip(const Area& area);
  void Fill(const Area& area, Rgb colour, double opacity = 1);

 private:
  Point size_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

// Takes back, at the end of its life, what was done to the canvas's clip, matrix and pen.
class SavedCanvasState {
 public:
  explicit SavedCanvasState(Canvas& canvas) : cairo_(canvas.cairo()) { cairo_save(cairo_); }
  SavedCanvasState(const SavedCanvasState&) = delete;
  SavedCanvasState& operator=(const SavedCanvasState&) = delete;
  ~SavedCanvasState() { cairo_restore(cairo_); }

 private:
  cairo_t* cairo_;
};

}  // namespace etchwork::host
