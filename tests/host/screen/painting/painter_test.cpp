/*
 * Paints a few shapes and compares single dots of the canvas with the expected colours. Contents
 * are set first and then painted with a frame of the same view, because the dots are read from the
 * finished canvas. The colours show which shape wins where several overlap.
 */
#include "host/screen/painting/painter.h"

#include <gtest/gtest.h>

namespace etchwork::host {
namespace {

constexpr View kView{.zoom = 1};

Rgb ColourAt(const Painter& painter, Point place) {
  // Goes from board place to view pixel to canvas dot. The dots lie row by row, and the mask drops
  // the top byte so that only the colour is compared. The place must lie inside the canvas, as the
  // index is not checked.
  const Point dot = painter.layout().AreaOf(kView.ToPixel(place), {1, 1}).corner;
  return painter.canvas().Dots()[dot.y * painter.canvas().size().x + dot.x] & 0xFFFFFF;
}

Shape Trace(Point from, Point to, Layer layer, int colour) {
  return {
      .at = from, .extent = to - from, .width = 20, .wide = true, .colour = colour, .layer = layer};
}

TEST(PainterTest, LowerCopperAndHolesShowThrough) {
  const Shape top = Trace({-100, 0}, {100, 0}, Layer::kComponent, kLightRed);
  const Shape pad{.kind = ShapeKind::kRoundFlash,
                  .at = {100, 0},
                  .width = 62,
                  .colour = kLightGreen,
                  .layer = Layer::kComponent,
                  .hole = 30};
  ViewContents contents{
      .view = kView,
      .shapes = {Trace({0, -100}, {0, 100}, Layer::kSolder, kLightBlue), top, pad, top}};

  Painter painter({1000, 500});
  EXPECT_TRUE(painter.SetViewContents(contents));
  painter.Paint(GraphicsFrame{.view = kView, .cursor = {-200, -200}});
  EXPECT_NE(ColourAt(painter, {0, 0}), ColourAt(painter, {50, 0}));
  EXPECT_NE(ColourAt(painter, {0, 0}), ColourAt(painter, {0, 50}));
  // This place is 25 from the centre of the pad, between the hole's radius of 15 and the pad's
  // radius of 31. The trace comes again after the pad in the list, yet the pad's colour stays on
  // top.
  EXPECT_EQ(ColourAt(painter, {75, 0}), RgbOf(kLightGreen));
  EXPECT_EQ(ColourAt(painter, {100, 0}), RgbOf(kBlack));

  EXPECT_FALSE(painter.SetViewContents(contents));
  // Dropping the repeated trace counts as a change, although an equal one remains.
  contents.shapes.pop_back();
  EXPECT_TRUE(painter.SetViewContents(contents));
}

TEST(PainterTest, ArcsRunCounterClockwiseUnlessTheirSweepIsNegative) {
  const auto arc = [](int radius, int sweep) {
    return Shape{.kind = ShapeKind::kArc,
                 .radius = radius,
                 .sweep = sweep,
                 .width = 10,
                 .wide = true,
                 .colour = kYellow};
  };
  Painter painter;
  painter.SetViewContents({.view = kView, .shapes = {arc(100, 360), arc(200, -360)}});
  painter.Paint(GraphicsFrame{.view = kView});
  // (71, 71) is about 100.4 from the centre, inside the ring from 95 to 105. A sweep of 360 is not
  // a full turn here: the mirrored place below stays black.
  EXPECT_EQ(ColourAt(painter, {71, 71}), RgbOf(kYellow));
  EXPECT_EQ(ColourAt(painter, {71, -71}), RgbOf(kBlack));
  EXPECT_EQ(ColourAt(painter, {141, -141}), RgbOf(kYellow));
  EXPECT_EQ(ColourAt(painter, {141, 141}), RgbOf(kBlack));
}

}  // namespace
}  // namespace etchwork::host
