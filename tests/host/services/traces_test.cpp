/*
 * Drives the kernel's traces and vias through edits, searches, picks and flag marking, running
 * each test once per parameter of kBothConventions. Some calls also leave their answer in
 * record(), which the tests read straight afterwards. Ids are predicted, not looked up: the first
 * trace and the first via must get number 1, so the order of creation within a test matters.
 */
#include "host/services/copper_fixture.h"

namespace etchwork {
namespace {

using testing::ElementsAre;
using enum Layer;

constexpr NetId kNet{5};
constexpr LayerFilter kAnyLayer = LayerFilter::Any();

class Traces : public CopperFixture {
 protected:
  // From a pin on the component side through a via to a bend on the solder side.
  void AddTraceThroughVia() {
    // The trace ends up as pin 1, via 2, bend 3: the bend is appended as point 2, then the via is
    // inserted at 2 and pushes it on. A segment takes layer and width from its starting point, so
    // pin to via is component copper 12 wide.
    AddComponent({{0, 0}, {100, 200}}, pin.component);
    ASSERT_EQ(kernel.CreateVia({500, 200}), via);
    ASSERT_EQ(kernel.CreateTrace(), first);
    EXPECT_EQ(kernel.AddTracePoint(first, Anchor::On(pin), kComponent, 12), 1);
    EXPECT_EQ(kernel.AddTracePoint(first, Bend(500, 900), kSolder, 20), 2);
    EXPECT_EQ(kernel.AddTracePoint(first, Anchor::On(via), kSolder, 20, 2), 2);
  }

  std::vector<int> TraceFlags() {
    std::vector<int> flags;
    for (const Trace& trace : kernel.Traces()) flags.push_back(trace.flags);
    return flags;
  }

  const PinId pin{ComponentId(3), 2};
  const ViaId via{1};
  const TraceId first{1};
};
INSTANTIATE_TEST_SUITE_P(, Traces, kBothConventions);

TEST_P(Traces, PointsFollowTheirPinsAndViasAndDangleWithoutThem) {
  AddTraceThroughVia();
  EXPECT_EQ(kernel.GetTracePoint(first, 1)->anchor, Anchor::On(pin));
  EXPECT_THAT((std::vector{record().field1, record().field2, record().flags, record().field7,
                           record().field8}),
              ElementsAre(3, 2, 4, 2, 12));
  EXPECT_EQ(kernel.NextTracePoint(first, 1)->at, (Point{100, 200}));
  EXPECT_EQ(kernel.NextTracePoint(first, 2)->kind, PointKind::kVia);
  EXPECT_FALSE(kernel.NextTracePoint(first, 4));

  kernel.MoveComponent(pin.component, {10, 20});
  kernel.MoveVia(via, {600, 300});
  const TraceSegment segment = *kernel.TraceSegments(first).First();
  EXPECT_EQ(segment.from.at, (Point{110, 220}));
  EXPECT_EQ(segment.to.at, (Point{600, 300}));

  kernel.AddTracePoint(first, Bend(900, 900), kSolder, 20);
  kernel.DeleteVia(via);
  // Point 2 stays stored without its via but no longer resolves. The search stops there instead of
  // going on to 3, and both segments that touched it vanish, leaving 3 to 4 as the first.
  EXPECT_FALSE(kernel.NextTracePoint(first, 2));
  EXPECT_EQ(kernel.FindTraceAt(Anchor::On(via))->index, 2);
  EXPECT_EQ(kernel.StoredPoints(first).ToVector().size(), 4);
  EXPECT_EQ(kernel.TracePoints(first).ToVector().size(), 3);
  EXPECT_EQ(kernel.TraceSegments(first).First()->from.index, 3);
}

TEST_P(Traces, PicksReachTwoPixelsBeyondTheCopperAndSeeOnlyBends) {
  AddTraceThroughVia();
  // Half the width of 12 plus two pixels of 10 units reaches 26 from the centre line at y 200, so
  // 226 hits and 227 misses.
  const auto hit = kernel.PickSegment({300, 226}, kAnyLayer);
  ASSERT_TRUE(hit);
  EXPECT_EQ(std::tuple(hit->trace, hit->second_point, hit->end, hit->layer, hit->width),
            std::tuple(first, 2, Point{500, 200}, kComponent, 12));
  EXPECT_FALSE(kernel.PickSegment({300, 227}, kAnyLayer));
  EXPECT_FALSE(kernel.PickSegment({300, 200}, kSolder));
  EXPECT_FALSE(kernel.PickBendPoint({500, 200}, kAnyLayer));
  EXPECT_EQ(kernel.PickBendPoint({520, 880}, kSolder)->index, 3);
  EXPECT_FALSE(kernel.PickBendPoint({520, 880}, kComponent));
}

TEST_P(Traces, PicksPreferShownLayersThenTheNearest) {
  const TraceId far = AddTrace(kNet, kComponent, {Bend(0, 10), Bend(500, 10)});
  const TraceId near = AddTrace(kNet, kSolder, {Bend(0, 2), Bend(500, 2)});
  EXPECT_EQ(kernel.PickSegment({200, 0}, kAnyLayer)->trace, near);
  EXPECT_EQ(kernel.PickBendPoint({0, 0}, kAnyLayer)->trace, near);

  // Hiding a layer only lowers its rank: the trace 10 away now beats the one 2 away, yet a filter
  // naming the hidden layer still finds it.
  kernel.SetLayerShown(kSolder, false);
  EXPECT_EQ(kernel.PickSegment({200, 0}, kAnyLayer)->trace, far);
  EXPECT_EQ(kernel.PickBendPoint({0, 0}, kAnyLayer)->trace, far);
  EXPECT_EQ(kernel.PickSegment({200, 0}, kSolder)->trace, near);
}

TEST_P(Traces, LayersAreCountedAndTheirChangesFound) {
  AddTraceThroughVia();
  const SegmentCounts counts = kernel.CountSegmentsByLayer();
  EXPECT_EQ(counts.total, 2);
  EXPECT_THAT(counts.by_layer, ElementsAre(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0));
  // The second tally must start from zero; added to the first, width 20 would count 2 and width 12
  // still 1.
  kernel.TallyTraceWidths(kAnyLayer);
  kernel.TallyTraceWidths(kSolder);
  EXPECT_EQ(kernel.GetWidthTally(20), 1);
  EXPECT_EQ(kernel.GetWidthTally(12), 0);

  kernel.MarkLayerPair(kComponent, kSolder);
  // Bit 32 marks the first layer of the pair and 64 the second, so a trace on both gets 96. The
  // next call has to clear 64 again.
  EXPECT_THAT(TraceFlags(), ElementsAre(96));
  kernel.MarkLayerPair(kComponent, kSolderMask);
  EXPECT_THAT(TraceFlags(), ElementsAre(32));

  kernel.SelectPointsOn(via);
  EXPECT_TRUE(kernel.SelectionChangesLayer(NetId()));
  kernel.SelectPointsOn(pin.component);
  EXPECT_FALSE(kernel.SelectionChangesLayer(NetId()));
  EXPECT_FALSE(kernel.CanReleasePoint(first, 2));
  EXPECT_TRUE(kernel.CanReleasePoint(first, 1));
}

TEST_P(Traces, TheOutlineIsNotOneOfThem) {
  EXPECT_FALSE(kernel.GetBoardOutline());
  EXPECT_EQ(record().id, -1);

  const TraceId outline = AddTrace(
      {}, kComponentPrint,
      {Bend(-1000, -500), Bend(-1000, 500), Bend(1000, 500), Bend(1000, -500), Bend(-1000, -500)},
      OutlineOf(kBoardPage));
  kernel.SetTraceFlags(outline, SetBits(kTraceIsOutline));
  EXPECT_EQ(kernel.GetBoardOutline()->box, (Box{{-1000, -500}, {1000, 500}}));
  EXPECT_EQ(kernel.GetBoardOutline()->flags, kTraceIsOutline);
  EXPECT_FALSE(kernel.NextTraceId({}) || kernel.FirstNetTrace({}) || kernel.CountTraces().count);
  EXPECT_FALSE(kernel.PickSegment({0, 500}, kAnyLayer));
  // The edge through {0, 500} joins points 2 and 3 of the outline.
  EXPECT_EQ(kernel.PickSegment({0, 500}, kAnyLayer, WithOutline::kYes)->second_point, 3);

  EXPECT_TRUE(kernel.CreateTrace(outline));
  EXPECT_FALSE(kernel.GetBoardOutline());
}

TEST_P(Traces, ADraggedJunctionMovesAsOneAndDoesNotFindItself) {
  AddTrace(kNet, kComponent, {Bend(0, 0), Bend(400, 0), Bend(800, 0)});
  const TraceId branch = AddTrace(kNet, kComponent, {Bend(400, 0), Bend(400, 300)});
  const TraceId stranger = AddTrace(NetId(6), kComponent, {Bend(400, 0), Bend(400, -300)});
  kernel.SetAllPointFlags({64, 96});
  // Three traces meet at {400, 0}, but the mark is limited to kNet, so the trace of net 6 stays
  // behind.
  ASSERT_TRUE(kernel.MarkPointsAt(kPointSelected, 1, {400, 0}, kNet, kComponent));
  kernel.SetParameter(kParamPointDisplaySet, 16);
  kernel.MoveMarkedPoints(kPointSelected, Bend(450, 50));

  EXPECT_EQ(kernel.GetTracePoint(first, 2)->flags, 97);
  EXPECT_EQ(kernel.GetTracePoint(branch, 1)->anchor, Bend(450, 50));
  EXPECT_EQ(kernel.GetTracePoint(stranger, 1)->anchor, Bend(400, 0));
  // With the parameter at 16, picks pass over the moved points and the segments ending at them. At
  // 7 they are found again, and of two bends at one spot the first trace's wins.
  EXPECT_FALSE(kernel.PickBendPoint({450, 50}, kComponent));
  EXPECT_FALSE(kernel.PickSegment({450, 50}, kComponent));
  kernel.SetParameter(kParamPointDisplaySet, 7);
  EXPECT_EQ(kernel.PickBendPoint({450, 50}, kComponent)->trace, first);
}

TEST_P(Traces, AFloodCrossesLayersOnlyAtVias) {
  AddTrace(kNet, kComponent, {Bend(0, 0), Bend(800, 0)});
  const TraceId second = AddTrace(kNet, kComponent, {Bend(400, 8), Bend(400, 300)});
  const TraceId below = AddTrace(kNet, kSolder, {Bend(600, -100), Bend(600, 100)});
  kernel.SetAllTraceFlags({8, 120});
  kernel.MarkTouchingTraces(first, kNet, 10);
  // The start gains 64 (8 + 64 = 72) and a newly reached trace 64 and 32 (104). The second trace
  // ends 8 units from the first, within the 10 given; the third crosses on another layer and stays
  // at 8.
  EXPECT_THAT(TraceFlags(), ElementsAre(72, 104, 8));
  kernel.ChangeMatchingTraceFlags(WithBits(32), {16, 48});
  // Swapping bit 32 for 16 has turned 104 into 88. Traces that already carry 64 are not marked as
  // new again.
  kernel.MarkTouchingTraces(second, kNet, 10);
  EXPECT_THAT(TraceFlags(), ElementsAre(72, 88, 8));
  EXPECT_EQ(kernel.NextTraceFiltered({}, {8, 72})->id, below);

  kernel.AddTracePoint(below, Anchor::On(*kernel.CreateVia({600, 5})), kSolder, 10, 2);
  kernel.MarkTouchingTraces(first, kNet, 10);
  EXPECT_THAT(TraceFlags(), ElementsAre(72, 88, 104));
}

TEST_P(Traces, SearchesKeepUpWithEdits) {
  const Anchor one = Anchor::On(PinId{ComponentId(1), 1});
  const Anchor two = Anchor::On(PinId{ComponentId(1), 2});
  AddTrace(kNet, kSolder, {one, one, Bend(5, 5)});
  const TraceId stub = AddTrace(kNet, kSolder, {two, two});
  // The first trace becomes two, two, bend and the stub one, one. Tidying then merges repeated
  // points, which moves the bend to index 2, and removes the stub, whose id the next CreateTrace
  // reuses.
  kernel.SwapPointTargets(one, two);
  EXPECT_EQ(kernel.FindTraceAt(one)->trace, stub);

  kernel.TidyNetTraces(kNet);
  EXPECT_FALSE(kernel.FindTraceAt(one) || kernel.NextNetTrace(first, kNet));
  EXPECT_EQ(kernel.FindTraceAt(two)->trace, first);
  EXPECT_EQ(kernel.FindTraceAt(Bend(5, 5))->index, 2);

  kernel.SetPointAnchor(first, 1, Anchor::On(via));
  EXPECT_FALSE(kernel.FindTraceAt(two));
  EXPECT_TRUE(kernel.FindTraceAt(Anchor::On(via)));
  EXPECT_EQ(kernel.CreateTrace(), stub);

  kernel.CreatePage(kArtworkPage, "LOMPAR");
  // Searches and walks see only the selected page, and this one is empty.
  kernel.SelectPage(kArtworkPage);
  EXPECT_FALSE(kernel.FindTraceAt(Anchor::On(via)) || kernel.FirstNetTrace(kNet) ||
               kernel.NextTraceId({}));
}

TEST_P(Traces, ViasAreLoadedUnderTheirOwnIds) {
  const PadSizes sizes{52, 61, 54, 65, 43, 26, 3};
  kernel.SetViaDefaults(sizes);
  EXPECT_EQ(kernel.GetViaDefaults(), sizes);
  EXPECT_THAT((std::vector{record().field1, record().field2, record().field3, record().field4,
                           record().field5, record().field7, record().field8}),
              ElementsAre(61, 52, 54, 65, 43, 3, 26));

  EXPECT_TRUE(kernel.RenumberVia(*kernel.CreateVia({10, 20}), ViaId(7)));
  EXPECT_EQ(kernel.CreateVia({30, 40}), via);
  EXPECT_TRUE(kernel.RenumberVia(via, via));
  EXPECT_FALSE(kernel.RenumberVia(via, ViaId(7)) || kernel.RenumberVia(via, ViaId(-1)));
  EXPECT_EQ(kernel.FindViaInBox(PickWindow::Around({}, 50))->id, via);
  // Both vias lie in the box; the second argument continues the search after that id.
  EXPECT_EQ(kernel.FindViaInBox(PickWindow::Around({}, 50), via)->id, ViaId(7));

  EXPECT_TRUE(kernel.DeleteViaAtIndex(via));
  EXPECT_EQ(kernel.NextViaId(via)->at, (Point{10, 20}));
  EXPECT_EQ(kernel.CountVias(), 1);
  // The window's edges count: {11, 21} with reach 1 starts at {10, 20} and finds the via there,
  // while {12, 20} starts at x 11.
  EXPECT_TRUE(kernel.FindViaInBox(PickWindow::Around({11, 21}, 1)));
  EXPECT_FALSE(kernel.FindViaInBox(PickWindow::Around({12, 20}, 1)));
  kernel.MoveVia(ViaId(7), {900, 20});
  EXPECT_TRUE(kernel.FindViaInBox(PickWindow::Around({900, 20}, 0)));
}

}  // namespace
}  // namespace etchwork
