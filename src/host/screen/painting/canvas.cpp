/*
 * Owns an image surface through its Cairo context and offers it both for painting and as an array
 * of dots. Painting goes through the context's current source, path and clip, so each call builds
 * on the state that earlier ones left.
 */
#include "host/screen/painting/canvas.h"

#include <array>

namespace etchwork::host {
namespace {

constexpr std::array<Rgb, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

cairo_t* NewContext(Point size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
  cairo_t* context = cairo_create(surface);
  cairo_surface_destroy(surface);  // The context keeps it alive.
  return context;
}

}  // namespace

Rgb RgbOf(int colour) { return kPalette[Modulo(colour, kPalette.size())]; }

Canvas::Canvas(Point size) : size_(size), cairo_(NewContext(size), cairo_destroy) {}

std::span<Rgb> Canvas::Dots() const {
  // Cairo may hold back drawing, so it must finish before the memory is read directly.
  cairo_surface_flush(surface());
  Rgb* first = reinterpret_cast<Rgb*>(cairo_image_surface_get_data(surface()));
  // RGB24 takes four bytes a dot, so rows follow each other without padding. A surface without
  // data gives an empty span.
  return {first, first ? static_cast<std::size_t>(size_.x) * size_.y : 0};
}

void Canvas::SetColour(Rgb colour, double opacity) {
  const auto share = [colour](int shift) { return ((colour >> shift) & 0xFF) / 255.0; };
  cairo_set_source_rgba(cairo(), share(16), share(8), share(0), opacity);
}

void Canvas::Clip(const Area& area) {
  // Cairo intersects this with the clip in force, so a clip can shrink but not grow until a saved
  // state is restored.
  cairo_rectangle(cairo(), area.corner.x, area.corner.y, area.size.x, area.size.y);
  cairo_clip(cairo());
}

void Canvas::Fill(const Area& area, Rgb colour, double opacity) {
  SetColour(colour, opacity);
  cairo_rectangle(cairo(), area.corner.x, area.corner.y, area.size.x, area.size.y);
  cairo_fill(cairo());
}

}  // namespace etchwork::host
