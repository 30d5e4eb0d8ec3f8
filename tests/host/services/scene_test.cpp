/*
 * Checks what the board's picture is made of by asking for its shapes and looking at their kind,
 * order, colour and size. The list runs from the bottom of the picture to the top, so the order of
 * the colours tells what covers what. It is worked out from the kernel's state at each request, so
 * a changed layer, flag or parameter shows up without a new drawing call. One calling convention
 * is enough here, since the subject is the picture.
 */
#include "host/services/copper_fixture.h"
#include "host/services/drawing.h"

namespace etchwork {
namespace {

using host::Shape;
using host::ShapeKind;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Layer;

class BoardScene : public CopperFixture {
 protected:
  std::vector<Shape> Shapes(ShapeKind kind) {
    std::vector<Shape> shapes = host::PictureShapes(kernel.state);
    std::erase_if(shapes, [kind](const Shape& shape) { return shape.kind != kind; });
    return shapes;
  }

  std::vector<int> LineColours() {
    std::vector<int> colours;
    for (const Shape& line : Shapes(ShapeKind::kLine)) colours.push_back(line.colour);
    return colours;
  }
};
INSTANTIATE_TEST_SUITE_P(, BoardScene, testing::Values(Convention::kByReference));

// The component trace is added first and still comes last, so the layer decides the order and not
// the age. The outline stays yellow even with its layer hidden. The remaining trace turns white
// because its net carries the flag that the display set asks for.
TEST_P(BoardScene, TracesLieOverTheOutlineWithTheComponentSideOnTop) {
  const NetId net = *kernel.CreateNet("A");
  AddTrace(net, kComponent, {Bend(0, 0), Bend(100, 0)});
  AddTrace({}, kSolder, {Bend(0, 0), Bend(0, 100)});
  AddTrace({}, kComponentPrint, {Bend(0, 0), Bend(9, 9)}, OutlineOf(kBoardPage));
  EXPECT_THAT(LineColours(), ElementsAre(kYellow, kLightBlue, kLightRed));

  kernel.SetLayerShown(kSolder, false);
  kernel.SetLayerShown(kComponentPrint, false);
  kernel.SetNetFlags(net, SetBits(kNetChosen));
  kernel.SetParameter(kParamNetDisplaySet, kNetChosen);
  EXPECT_THAT(LineColours(), ElementsAre(kYellow, kWhite));
}

TEST_P(BoardScene, AViaIsAsLargeAsItsLargestShownPad) {
  kernel.SetViaDefaults({.component_layer = 70, .solder_layer = 40, .hole = 20});
  kernel.CreateVia({5, 5});
  EXPECT_EQ(Shapes(ShapeKind::kRoundFlash).at(0).width, 70);
  kernel.SetLayerShown(kComponent, false);
  EXPECT_EQ(Shapes(ShapeKind::kRoundFlash).at(0).width, 40);
  EXPECT_EQ(Shapes(ShapeKind::kRoundFlash).at(0).hole, 20);
}

// Pins 1 and 2 are marked as connected with no trace between them, so both connections, 1 to 2 and
// 2 to 3, are drawn. The trace then replaces the first one. The failed pin 3 gets a marker box at
// its own place.
TEST_P(BoardScene, AConnectionGoesOnlyWhenATraceBearsOutItsMarks) {
  const ComponentId part = AddComponent({{0, 0}, {100, 0}, {500, 0}});
  const NetId net = *kernel.CreateNet("A");
  for (const int pin : {1, 2}) kernel.AddNetNode(net, {part, pin}, kNodeConnected);
  kernel.AddNetNode(net, {part, 3}, kNodeFailed);
  kernel.SetParameter(kParamDisplayToggles.connections, 1);
  EXPECT_THAT(LineColours(), ElementsAre(kLightGrey, kLightGrey));
  EXPECT_EQ(Shapes(ShapeKind::kMarkerBox).at(0).at, (Point{500, 0}));

  AddTrace(net, kSolder, {Anchor::On(PinId{part, 1}), Anchor::On(PinId{part, 2})});
  EXPECT_THAT(LineColours(), ElementsAre(kLightBlue, kLightGrey));
}

// The connection was drawn for this one net by hand. The erase must take it away, and the call for
// the set of shown nets must not bring it back.
TEST_P(BoardScene, SwitchingTheConnectionsOffLeavesNoneBehind) {
  const ComponentId part = AddComponent({{0, 0}, {100, 0}});
  const NetId net = *kernel.CreateNet("A");
  for (const int pin : {1, 2}) kernel.AddNetNode(net, {part, pin}, 0);
  kernel.ClearView();
  kernel.DrawNetConnections(net);
  EXPECT_THAT(LineColours(), ElementsAre(kLightGrey));
  kernel.Redraw(Pen::kErase);
  kernel.DrawConnectionSet(kNetShown);
  EXPECT_THAT(LineColours(), IsEmpty());
}

TEST_P(BoardScene, ATracePutBackWhereOneWasErasedIsNotHighlighted) {
  const auto route = [&] { return AddTrace({}, kSolder, {Bend(0, 0), Bend(50, 0), Bend(50, 50)}); };
  const TraceId trace = route();
  // A segment takes its highlight from the point at its end: point 3 closes the second segment, so
  // that one alone turns white.
  kernel.SetPointFlags(trace, 3, SetBits(kPointSelected));
  kernel.Redraw(Pen::kErase);
  kernel.DrawTrace(trace, kPointSelected);
  EXPECT_THAT(LineColours(), ElementsAre(kLightBlue, kWhite));

  // The new trace has the same shape and place as the deleted one, but must not take over the
  // highlight with which that was drawn.
  kernel.DeleteTrace(trace);
  route();
  EXPECT_THAT(LineColours(), ElementsAre(kLightBlue, kLightBlue));
}

}  // namespace
}  // namespace etchwork
