// Everything that is drawn, on the screen or on a plotter, is a shape.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "kernel/geometry.h"
#include "kernel/layers.h"

namespace etchwork::host {

enum class ShapeKind {
  kLine,             // From `at` along `extent`.
  kRectangle,        // The sides of the box from `at` along `extent`, which is signed.
  kFilledRectangle,  // Its area.
  kArc,              // About `at`, with `radius`, `start` and `sweep`.
  kCircle,           // About `at`, with `radius`.
  kRoundFlash,       // A pad at `at`, `width` across.
  kSquareFlash,
  kText,  // Strokes from the anchor `at`; `extent` is the size of one upright character.

  // Aids to the eye, which no plotter gets. `extent` is their reach from `at`, in pixels.
  kUprightCross,
  kDiagonalCross,
  kMarkerBox,
  kScreenText,  // Eight pixels high at every zoom.
};

struct Shape {
  ShapeKind kind = ShapeKind::kLine;
  Point at;
  Point extent;
  int radius = 0;
  int start = 0;
  int sweep = 0;

  // A thin stroke is one pixel wide on the screen, in its line style; a wide one has its width and
  // round ends. A plotter gets the width of either.
  int width = 0;
  bool wide = false;
  int line_style = 0;

  int colour = 0;              // On a plotter, the pen.
  std::optional<Layer> layer;  // Of a database object.

  std::string text;
  int rotation = 0;  // Of a text: turned by so many quarters, and then perhaps mirrored in x.
  bool mirrored = false;

  int hole = 0;  // Of a flash: the drill hole that the screen shows in it.

  bool operator==(const Shape&) const = default;
};

// The layers as the screen stacks them, from the top down. The masks lie under all copper: their
// openings are larger than the pads, and would hide them.
inline constexpr std::array<Layer, kLayerCount> kLayersAsSeen = [] {
  std::array<Layer, kLayerCount> layers = kAllLayers;
  const auto component_mask = layers.begin() + LayerNumber(Layer::kComponentMask);
  std::rotate(component_mask, component_mask + 1, layers.begin() + LayerNumber(Layer::kSolderMask));
  return layers;
}();

// Takes shapes, bottom ones first.
using ShapeSink = std::function<void(const Shape&)>;

// What the parameters, the layer table and the text sizes say about the look of database objects.
struct DrawingStyle {
  struct LayerLook {
    bool shown = true;
    int colour = 0;
  };
  struct TextLook {
    Point character;  // Advance and height.
    int stroke_width = 0;
  };

  std::array<LayerLook, kLayerCount> layers;
  std::array<TextLook, 7> text_sizes;  // Of the side in force.
  int outline_colour = 0;
  int outline_width = 0;
  int silk_width = 0;
  int pad_colour = 0;
  int zoom = 1;
  bool true_widths = false;
  bool schematic_side = false;
  bool plotting = false;

  const LayerLook& Of(Layer layer) const { return layers[LayerNumber(layer)]; }

  // A size outside 1 to 7 counts as 1.
  const TextLook& OfText(int size) const {
    return text_sizes[size >= 1 && size <= std::ssize(text_sizes) ? size - 1 : 0];
  }
};

// Gives the shapes of a database object as it is at that moment. The picture keeps the source of
// an object call and asks it again for each frame.
using ShapeSource = std::function<void(const DrawingStyle&, const ShapeSink&)>;

}  // namespace etchwork::host
