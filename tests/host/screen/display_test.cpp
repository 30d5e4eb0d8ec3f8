/*
 * Checks how drawing calls turn into the picture: the view transform, cursor snapping, the lasting
 * shapes and the temporary overlay, message lines, and the limits of the size, aperture and grid
 * tables. Most tests go through a kernel under both calling conventions, while the last ones use
 * the picture and the stroke font directly.
 */
#include <gtest/gtest.h>

#include "host/screen/stroke_font.h"
#include "host/services/drawing.h"
#include "support/test_kernel.h"

namespace etchwork::host {
namespace {

class DisplayTest : public testing::TestWithParam<Convention> {
 protected:
  std::vector<Shape> Shapes() const { return PictureShapes(kernel.state); }

  TestKernel kernel{GetParam()};
  const Picture& picture = kernel.state.picture;
};

INSTANTIATE_TEST_SUITE_P(Conventions, DisplayTest,
                         testing::Values(Convention::kByValue, Convention::kByReference));

TEST_P(DisplayTest, ViewMapsPlacesToPixelsAndBack) {
  EXPECT_EQ(kernel.SetGraphicsMode(true), (Point{552, 448}));
  kernel.SetView({1000, 500}, 10);
  // The view centre falls on pixel (276, 224), the middle of 552 x 448. 100 units right and 100
  // down at zoom 10 are ten pixels each, and Y grows downwards on the screen. Zoom 0 becomes 1
  // below, which keeps the division possible.
  EXPECT_EQ(picture.view().ToPixel({1100, 400}), (Point{286, 234}));
  EXPECT_EQ(picture.view().ToPlace({0, 0}), (Point{-1760, 2740}));

  kernel.SetView({}, 0);
  EXPECT_EQ(picture.view().zoom, 1);
}

TEST_P(DisplayTest, CursorSnapsAndKeepsLevelWithItsAnchor) {
  kernel.state.input.Push(Pointer{.in_view = Point{1012, -488}});
  EXPECT_EQ(kernel.PollEvent().at, (Point{1012, -488}));
  EXPECT_EQ(kernel.PollEvent({.grid = 25}).at, (Point{1000, -500}));
  // The cursor is farther from the anchor in X (1000) than in Y (200), so Y takes the anchor's
  // value. Halfway values round upwards for either sign: -75 becomes -50 and 75 becomes 100.
  EXPECT_EQ(kernel.PollEvent({.grid = 25, .square = Point{0, -300}}).at, (Point{1000, -300}));
  EXPECT_EQ(kernel.SnapPoint({}, {-75, 75}, 50), (Point{-50, 100}));
}

TEST_P(DisplayTest, RubberBandsGiveWayToTheNextAndEndWhenTheUserActs) {
  kernel.ClearView();
  kernel.DrawBox({}, {500, 500});
  // Drawing the same box again adds no second shape. The overlay is kept apart and not counted in
  // Shapes().
  kernel.DrawBox({}, {500, 500});
  kernel.Redraw(Pen::kOverlay);
  kernel.DrawLine({}, {9, 9});
  // A poll marks the overlay as old, so the next line replaces it instead of joining it.
  kernel.PollEvent();
  kernel.DrawLine({}, {20, 20});
  kernel.PollEvent();
  EXPECT_EQ(Shapes().size(), 1);
  ASSERT_EQ(picture.overlay().size(), 1);
  EXPECT_EQ(picture.overlay().front().extent, (Point{20, 20}));

  kernel.Redraw(Pen::kErase);
  kernel.DrawBox({}, {500, 500});
  kernel.state.input.Push(KeyOf('x'));
  kernel.PollEvent();
  EXPECT_TRUE(Shapes().empty());
  EXPECT_TRUE(picture.overlay().empty());
}

TEST_P(DisplayTest, ErasingOnAColouredBackgroundCutsTheShapeOut) {
  kernel.SetParameter(kParamBackgroundColour, kBlue);
  kernel.ClearView();
  kernel.Redraw(Pen::kErase);
  kernel.DrawFlash({}, 62, false);
  // Here erasing adds a black shape, since there is nothing to remove and the background is blue.
  // Repeating it must not add another.
  kernel.DrawFlash({}, 62, false);
  ASSERT_EQ(Shapes().size(), 1);
  EXPECT_EQ(Shapes().front().colour, kBlack);
}

TEST_P(DisplayTest, SceneClearsTheMessageUnlessASymbolIsOnView) {
  kernel.ShowMessageLine(std::string(100, 'x'));
  kernel.SetParameter(kParamNonBoardView, 1);
  kernel.ShowScene();
  EXPECT_EQ(picture.message_line(), std::string(80, 'x'));

  kernel.SetParameter(kParamNonBoardView, 0);
  kernel.ShowScene();
  EXPECT_EQ(picture.message_line(), "");
}

TEST_P(DisplayTest, TablesRefuseWhatLiesOutsideThem) {
  // Sizes are kept in a byte, so 300 becomes 300 - 256 = 44. The plain text sizes are a separate
  // table and stay unchanged.
  kernel.SetSchematicTextSize(2, {300, 7});
  EXPECT_EQ(kernel.GetSchematicTextSize(2), (TextSize{44, 7}));
  EXPECT_EQ(kernel.GetTextSize(2), (TextSize{20, 20}));
  EXPECT_EQ(kernel.GetTextSize(8), TextSize{});

  EXPECT_FALSE(kernel.SetApertureEntry(256, ApertureColumn::kLine, 12));
  EXPECT_TRUE(kernel.SetApertureEntry(255, ApertureColumn::kLine, 12));
  EXPECT_EQ(kernel.FindApertureCode(12, ApertureColumn::kLine), 255);
  EXPECT_EQ(kernel.FindApertureCode(12, ApertureColumn::kRoundFlash), std::nullopt);

  kernel.SetGridEntry(19, 5);
  EXPECT_EQ(kernel.GetGridEntry(19), 0);
  EXPECT_EQ(kernel.GetGridEntry(15), 50);
}

TEST(PictureTest, ErasingAnObjectTurnsItsHighlightOnAndOff) {
  const ShapeSource trace = [](const DrawingStyle&, const ShapeSink& sink) {
    sink({.extent = {100, 0}, .colour = kLightRed, .layer = Layer::kComponent});
  };
  Picture picture;
  const auto colour_after = [&](Pen pen) {
    picture.SetPen(pen);
    picture.DrawObject({}, trace, {});
    int colour = 0;
    picture.Compose(trace, {}, [&](const Shape& shape) { colour = shape.colour; });
    return colour;
  };

  // Each erase flips the highlight, while drawing always ends it. That is why the last two steps
  // go from white to the trace's own colour.
  EXPECT_EQ(colour_after(Pen::kErase), kWhite);
  EXPECT_EQ(colour_after(Pen::kErase), kLightRed);
  EXPECT_EQ(colour_after(Pen::kErase), kWhite);
  EXPECT_EQ(colour_after(Pen::kDraw), kLightRed);
}

// The clearance check knows a text only by its box.
TEST(StrokeFontTest, NoCharacterLeavesItsBox) {
  for (int code = 0; code < 256; ++code) {
    // The leading blank takes Y 200 to 240, so the character under test must stay within 240 to
    // 280. Turned and mirrored, its height of 60 runs along X from 100 to 160.
    const Shape text{.kind = ShapeKind::kText,
                     .at = {100, 200},
                     .extent = {40, 60},
                     .text = {' ', static_cast<char>(code)},
                     .rotation = 1,
                     .mirrored = true};
    const std::vector<Polyline> strokes = TextStrokes(text);
    EXPECT_TRUE(code <= ' ' || !strokes.empty()) << code;
    for (const Polyline& stroke : strokes) {
      EXPECT_GE(stroke.size(), 2) << code;
      for (const Point point : stroke) {
        EXPECT_TRUE((Box{{100, 240}, {160, 280}}.Contains(point))) << code;
      }
    }
  }
}

}  // namespace
}  // namespace etchwork::host
