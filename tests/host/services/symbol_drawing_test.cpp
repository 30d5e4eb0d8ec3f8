// What the drawing calls of symbols, components and texts put into the picture.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/scene/symbol_shapes.h"
#include "host/services/drawing.h"
#include "support/test_kernel.h"

namespace etchwork::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ShapeKind;

// Compares kind and width only, so the order of a list can be checked without spelling out whole
// shapes.
MATCHER_P2(Is, kind, width, "") { return arg.kind == kind && arg.width == width; }

// The view is cleared first, so the picture holds just what a test draws. The kernel must be
// declared before the symbol, whose initial value comes from it.
class SymbolDrawing : public testing::Test {
 protected:
  SymbolDrawing() { kernel.ClearView(); }

  std::vector<Shape> Shapes() { return PictureShapes(kernel.state); }
  // Changes the state directly, without a kernel call. The next Shapes call sees it, since the
  // picture is worked out anew each time.
  void Hide(Layer layer) { kernel.state.layers[LayerNumber(layer)].shown = false; }
  void SetWide(bool wide) { kernel.SetParameter(kParamDisplayToggles.true_widths, wide); }

  TestKernel kernel;
  const SymbolId symbol = kernel.CreateSymbol("PART").value();
};

// Mask, solder side and component side are flashed from bottom to top, and the hole goes with the
// topmost. The middle layers' round pad of 50 lies wholly under the 70 and is left out. With
// component side and mask hidden it has nothing over it and appears. Without true widths the pad
// is just two thin lines.
TEST_F(SymbolDrawing, AWidePadGivesOnlyTheFlashesThatShow) {
  kernel.AddSymbolPad(symbol, {},
                      {.component_layer = 70,
                       .solder_layer = 50,
                       .solder_mask = 80,
                       .middle_layers = 50,
                       .hole = 30});
  kernel.SetPadShape(symbol, 1, SetBits(kSquareSolderLayer));
  kernel.DrawSymbolPad(symbol, 1);
  SetWide(true);
  EXPECT_THAT(Shapes(),
              ElementsAre(Is(kRoundFlash, 80), Is(kSquareFlash, 50), Is(kRoundFlash, 70)));
  EXPECT_EQ(Shapes().back().hole, 30);

  Hide(Layer::kComponent);
  Hide(Layer::kSolderMask);
  EXPECT_THAT(Shapes(), ElementsAre(Is(kSquareFlash, 50), Is(kRoundFlash, 50)));
  SetWide(false);
  EXPECT_THAT(Shapes(), ElementsAre(Is(kLine, 0), Is(kLine, 0)));
}

// On the print layer the width number 2 is a line style, and the line gets the silk width of the
// current style in both modes. The circle's 25 counts only with true widths, which also turn the
// rectangle into a filled one.
TEST_F(SymbolDrawing, OnlyConductorsHaveTrueWidths) {
  kernel.AddSymbolElement(symbol, SymbolElement::MakeLine({}, {9, 9}, Layer::kComponentPrint, 2));
  kernel.AddSymbolElement(symbol, SymbolElement::MakeCircle({}, 9, Layer::kComponent, 25));
  kernel.AddSymbolElement(symbol, SymbolElement::MakeRectangle({}, {9, 9}, Layer::kSolder, 0));
  kernel.DrawSymbolElements(symbol, kAllElements);
  const int silk = CurrentStyle(kernel.state).silk_width;

  SetWide(false);
  EXPECT_THAT(Shapes(), ElementsAre(Is(kLine, silk), Is(kCircle, 0), Is(kRectangle, 0)));
  SetWide(true);
  EXPECT_THAT(Shapes(), ElementsAre(Is(kLine, silk), Is(kCircle, 25), Is(kFilledRectangle, 0)));
  EXPECT_EQ(Shapes().front().line_style, 2);
  // The drawn elements are looked up in the symbol each time, so deleting it empties the picture
  // without an erase.
  kernel.DeleteSymbol(symbol);
  EXPECT_THAT(Shapes(), IsEmpty());
}

TEST_F(SymbolDrawing, AComponentShowsItsNameAndOwnSymbolByItsFlags) {
  auto attribute = SymbolElement::MakeText({}, "COMPNAME", Layer::kComponentPrint, 1, 0);
  attribute.flags = kAttributeText;
  const ComponentId part = kernel.CreateComponent("U1").value();
  kernel.AddWholeElement(symbol, attribute);
  kernel.AddWholeElement(*kernel.CreateSymbol("", OwnSymbol(part)), attribute);
  // The part has no symbol yet, and its own symbol exists but is not switched on by a flag, so
  // nothing is drawn.
  kernel.RedrawComponent(part);
  EXPECT_THAT(Shapes(), IsEmpty());

  // No further redraw is needed after this. The text COMPNAME stands for the part's name and comes
  // out as "U1", and mirroring moves it from the component print to the solder print.
  kernel.SetComponentSymbol(part, symbol);
  kernel.SetComponentOrientation(part, {.rotation = 1, .mirrored = true});
  ASSERT_EQ(Shapes().size(), 1U);
  const Shape name = Shapes().front();
  EXPECT_EQ(std::tie(name.text, name.layer, name.rotation, name.mirrored),
            std::tuple("U1", Layer::kSolderPrint, 1, true));

  // Sets the first flag and clears the second. Both symbols hold the text COMPNAME, but one text
  // remains, and it is shown as written instead of being replaced by the name.
  kernel.SetComponentFlags(part, {kComponentHasOwnSymbol, kComponentNameVisible});
  EXPECT_THAT(Shapes(), ElementsAre(testing::Field(&Shape::text, "COMPNAME")));
}

// The same text goes through the drawing and through the plotting path. In the latter the callback
// itself is the failure, so a single shape is enough to fail the test.
TEST_F(SymbolDrawing, AnErrorMarkIsShownButNeverPlotted) {
  const TextHandle mark = kernel.CreateText({}, "!", {.layer = Layer::kComponent}).value();
  kernel.SetTextFlags(mark, SetBits(kTextErrorMark));
  kernel.DrawFreeText(mark);
  EXPECT_EQ(Shapes().size(), 2U);  // Its label, and a box around the place.
  FreeTextShapes(*kernel.GetText(mark), {.plotting = true}, [](const Shape&) { ADD_FAILURE(); });
}

}  // namespace
}  // namespace etchwork::host
