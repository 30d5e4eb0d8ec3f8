// The two films of an airgap artwork.
#include "postprocess/film_journey.h"
#include "postprocess/photoplot/airgap_geometry.h"

namespace etchwork::postprocess {
namespace {

using gerber::Draw;
using gerber::Flash;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr Layer kLayer = Layer::kComponent;

// In LUMPRAS: the default widths, and the three switches as `switches` says. Ends in BRELVAN.
testing::AssertionResult ChooseAirgap(FilmJourney& journey, const std::string& net,
                                      std::string_view switches) {
  if (auto started = journey.StartBatch(); !started) return started;
  std::string script = "pick 40 13\n pick 102 15\n key Enter\n key Enter\n type \"" + net + "\"\n";
  // The answers go, in order, to the via relief, the pad relief and the airgap around
  // surface-mount pads of the reference net. The default airgap is 12 mils, so a grown item gains
  // 24 in width.
  for (const char answer : switches) script += std::string("type \"") + answer + "\"\n";
  return journey.Play(script + "pick 102 1\n pick 40 1");
}

TEST(Airgap, WithTheStandardTableTheGrownLinesAreReportedAndLeftOut) {
  FilmJourney journey;
  journey.AddPad({1000, 0}, {.component_layer = 50, .hole = 32});
  ASSERT_TRUE(ChooseAirgap(journey, "VCC", "NNN"));
  ASSERT_TRUE(journey.Play(R"(
    pick 18 7
    pick 7 2
    expect ".012\"/ .305mm"
    field 1
    field 1
    field " YES "
    expect "Last created file NO.: 52"
    pick 8 1
  )"));

  // There is no flash of 74 mils, so the second pad takes the nearest.
  EXPECT_THAT(journey.Film(52).flashes, ElementsAre(Flash{2000, 1500, 86}, Flash{3000, 1500, 75}));
  // The outline and the trace would need widths of 32 and 37 mils, which the standard table does
  // not offer for drawing.
  EXPECT_THAT(journey.Film(52).draws, IsEmpty());
}

TEST(Airgap, EverythingOfOtherNetsGrowsInTheSecondPass) {
  FilmJourney journey;
  journey.FillApertureTable();
  // A hole without copper still gets a gap, 125 + 24 = 149. The next pad has copper on the solder
  // side only and shows on neither film.
  journey.AddPad({-1000, 0}, {.hole = 125});
  journey.AddPad({-1000, 500}, {.solder_layer = 40});
  journey.kernel().CreateVia({500, 500});
  journey.AddTrace(Anchor::At({0, -500}), Anchor::At({500, -500}), 20, NetId());
  journey.AddElement(CopperAreaSymbol(1),
                     SymbolElement::MakeRectangle({1000, 1000}, {200, 100}, kLayer, 0));
  journey.kernel().CreateText({-1500, 1000}, "I", {kLayer});
  ASSERT_TRUE(ChooseAirgap(journey, "VCC", "YYY"));
  const int stroke = journey.kernel().GetParameter(ParamTextStroke(1));
  ASSERT_TRUE(journey.Generate());

  EXPECT_THAT(journey.Film(2).flashes, ElementsAre(Flash{2000, 1500, 62}, Flash{2500, 2000, 55}));
  const gerber::Film gaps = journey.Film(52);
  EXPECT_THAT(gaps.flashes,
              ElementsAre(Flash{2000, 1500, 86}, Flash{1000, 1500, 149}, Flash{2500, 2000, 79}));
  EXPECT_THAT(gaps.draws, IsSupersetOf({Draw{0, 0, 0, 3000, 32}, Draw{2000, 1500, 2500, 1500, 37},
                                        Draw{2000, 1000, 2500, 1000, 44}}));
  // The rectangle lies from x 3000 to 3200 on the film and grows by 12 to each side, to 2988 and
  // 3212; the checks are one mil inside and one outside.
  EXPECT_TRUE(gaps.IsExposedAt(2989, 2550) && gaps.IsExposedAt(3211, 2550));
  EXPECT_FALSE(gaps.IsExposedAt(2987, 2550) || gaps.IsExposedAt(3213, 2550));
  EXPECT_THAT(gaps.draws, Contains(testing::AllOf(testing::Field(&Draw::width, stroke + 24),
                                                  testing::Field(&Draw::y1, testing::Ge(2500)),
                                                  testing::Field(&Draw::x1, testing::Ge(500)),
                                                  testing::Field(&Draw::x1, testing::Le(600)))));
  // The stroke is grown only for the second film; the board's own setting must come out unchanged.
  EXPECT_EQ(journey.kernel().GetParameter(ParamTextStroke(1)), stroke);
}

TEST(Airgap, ATextWithoutAnApertureForItsGrownStrokeBecomesABox) {
  FilmJourney journey;
  // The space in the middle tells the two cases apart: strokes leave it blank, as on film 2, while
  // a box covers it.
  journey.kernel().CreateText({-1500, 1000}, "I I", {kLayer});
  ASSERT_TRUE(ChooseAirgap(journey, "VCC", "NNN"));
  ASSERT_TRUE(journey.Play("pick 18 7\n pick 7 2\n field 1\n field 1\n field 1\n pick 8 1"));

  const Point extent = journey.kernel().MeasureText(0, 1, false, 3);
  const Point blank{500 + extent.x / 2, 2500 + extent.y / 2};
  EXPECT_FALSE(journey.Film(2).IsExposedAt(blank.x, blank.y));
  EXPECT_TRUE(journey.Film(52).IsExposedAt(blank.x, blank.y));
  // The box grows by the airgap too: 500 - 12 = 488.
  EXPECT_TRUE(journey.Film(52).IsExposedAt(488, blank.y));
}

// Besides the pad and the trace: a via, a surface-mount pad with a conductor, and a plane.
void AddGroundItems(FilmJourney& journey) {
  journey.FillApertureTable();
  const ViaId via = journey.kernel().CreateVia({500, 500}).value();
  journey.AddTrace(Anchor::At({500, 0}), Anchor::On(via), 13, journey.ground);

  const PinId chip = journey.AddPad({-1000, 0}, {.component_layer = 40}, journey.ground);
  SymbolElement conductor = SymbolElement::MakeLine({0, 0}, {0, 200}, kLayer, 20);
  conductor.link = -1;
  journey.AddElement(journey.kernel().GetComponent(chip.component)->symbol, conductor);

  // This text names the copper area GND and so makes the line below part of that net. It is on the
  // print layer and adds no copper to kLayer.
  SymbolElement name = SymbolElement::MakeText({}, "GND", Layer::kComponentPrint, 1, 0);
  name.flags = kAttributeText;
  name.link = kNameTextLink;
  journey.AddElement(CopperAreaSymbol(1), name);
  journey.AddElement(CopperAreaSymbol(1),
                     SymbolElement::MakeLine({0, -900}, {900, -900}, kLayer, 50));
}

TEST(Airgap, TheReferenceNetMeltsIntoThePlane) {
  FilmJourney journey;
  AddGroundItems(journey);
  ASSERT_TRUE(ChooseAirgap(journey, "GND", "NNN"));
  ASSERT_TRUE(journey.Generate());

  // With all three switches off, pads and vias of the reference net are left to the plane, so
  // neither film flashes them, while their traces are still drawn.
  EXPECT_THAT(journey.Film(2).flashes, IsEmpty());
  EXPECT_THAT(journey.Film(2).draws, Contains(Draw{2000, 1500, 2500, 1500, 13}));
  EXPECT_THAT(journey.Film(52).flashes, IsEmpty());
  EXPECT_THAT(journey.Film(52).draws, testing::SizeIs(4));  // The outline.
}

TEST(Airgap, HeatReliefsLeaveFourBridges) {
  FilmJourney journey;
  AddGroundItems(journey);
  ASSERT_TRUE(ChooseAirgap(journey, "GND", "Yyy"));
  ASSERT_TRUE(journey.Generate());

  const gerber::Film gaps = journey.Film(52);
  // A ring runs along the middle of the airgap: 31 + 6 = 37 for the pad of 62, and 27.5 + 6,
  // rounded to 34, for the via of 55.
  for (const auto& [centre, radius] : {std::pair{Point{2000, 1500}, 37}, {{2500, 2000}, 34}}) {
    for (int eighth = 0; eighth < 8; ++eighth) {
      const Point on_ring = PointOnCircle(centre, radius, eighth * kQuarterTurn / 2);
      // Even eighths lie on the axes and are gap; odd ones lie on the diagonals, where the bridges
      // must stay unexposed.
      EXPECT_EQ(gaps.IsExposedAt(on_ring.x, on_ring.y), eighth % 2 == 0) << radius << ' ' << eighth;
    }
    EXPECT_FALSE(gaps.IsExposedAt(centre.x + radius - 8, centre.y));
  }
  EXPECT_THAT(gaps.flashes, ElementsAre(Flash{1000, 1500, 64}));
  EXPECT_THAT(gaps.draws, Contains(Draw{1000, 1500, 1000, 1700, 44}));
}

TEST(Airgap, OnTheMaskAReferencePadStandsAloneAndItsTracesAreTrimmed) {
  FilmJourney journey;
  AddGroundItems(journey);
  // At 40 mils this trace is shorter than the stretch that is trimmed off at the pad, so it must
  // vanish entirely.
  journey.AddTrace(Anchor::At({0, 40}), Anchor::On(journey.pin), 13, journey.ground);
  journey.AddElement(kAirgapMaskSymbol, SymbolElement::MakeLine({-9, 0}, {9, 0}, kLayer, 30));
  journey.AddElement(kAirgapMaskSymbol,
                     SymbolElement::MakeRectangle({490, 490}, {20, 20}, kLayer, 0));
  ASSERT_TRUE(ChooseAirgap(journey, "GND", "YYN"));
  ASSERT_TRUE(journey.Generate());

  const gerber::Film items = journey.Film(2);
  EXPECT_THAT(items.flashes, ElementsAre(Flash{2000, 1500, 62}, Flash{2500, 2000, 55}));
  // The trace now starts 50 from the pad's centre: 31 for the pad, 12 for the gap and 6.5 for its
  // own rounded end, rounded up.
  EXPECT_THAT(items.draws, Contains(Draw{2050, 1500, 2500, 1500, 13}));
  EXPECT_FALSE(items.IsExposedAt(2000, 1540));

  const gerber::Film gaps = journey.Film(52);
  EXPECT_THAT(gaps.draws, Contains(Draw{1991, 1500, 2009, 1500, 30}));
  EXPECT_FALSE(gaps.IsExposedAt(2000, 1537) || gaps.IsExposedAt(2500, 2034));
}

TEST(Airgap, TheDialogRefusesWhatCannotBeAndKeepsWhatWasTyped) {
  FilmJourney journey;
  ASSERT_TRUE(journey.StartBatch());
  // The dialog refuses .051 and 0 and asks again, then takes .05 and .001. The last three answers
  // show that Enter leaves a switch off and that yes counts as Y.
  ASSERT_TRUE(journey.Play(R"(
    pick 40 16
    pick 102 17
    pick 102 1
    pick 40 13
    pick 102 17
    expect "<COMP.PRINT> is not trace layer"
    pick 102 15
    type ".03"
    type ".03"
    type "NOSUCH"
    expect "Net: <NOSUCH  > not found"
    pick 102 15
    expect "Airgap undef. - "
    type ".051"
    type ".05"
    type "0"
    type ".001"
    type "GND"
    type "Y"
    key Enter
    type "yes"
    pick 102 1
    pick 27 10
    expect "COMP.LAYER Mode:  Airgap Plot Ref.Net: GND"
    expect ".050\"/1.270mm (Airgap)  .001\"/ .025mm (Thrupass"
    expect "ON  Via H.R PADs OFF Ref H.R PADs ON  Airgap Ref SMD PADs"
    field 1
    field 1
  )"));

  // The pad belongs on the board page, and the artwork page must be selected again before the
  // script goes on there. With the airgap of .050 set above, the pad of 200 grows to 300, over the
  // limit of 255.
  journey.kernel().SelectPage(kBoardPage);
  journey.AddPad({1000, 0}, {.component_layer = 200});
  journey.kernel().SelectPage(kArtworkPage);
  EXPECT_TRUE(journey.Play(R"(
    pick 40 1
    pick 10 6
    field 1
    field 1
    expect "exceed allowed range of.255inch"
  )"));
}

TEST(AirgapGeometry, APadTooSmallForBridgesGetsBars) {
  // The bars lie half the pad plus half the gap from the centre, 10 + 6 = 16, above and below. The
  // left and right sides stay open to the plane.
  const HeatRelief relief = MakeHeatRelief({100, 100}, 20, 12, 16);
  EXPECT_THAT(relief.arcs, IsEmpty());
  EXPECT_THAT(relief.bars,
              ElementsAre(Segment{{90, 116}, {110, 116}}, Segment{{90, 84}, {110, 84}}));
}

TEST(AirgapGeometry, MaskArcsCountWithinTheirSweep) {
  // Angles are in quarter degrees, so 360 is a quarter turn, and an arc from 1260 passes through
  // zero. The point -3,100 lies just past the end of its arc and still counts; 60,60 is 85 from
  // the centre, too far from the radius of 100.
  const struct {
    int start;
    int sweep;
    Point point;
    bool on;
  } cases[] = {
      {0, 360, {71, 71}, true},    {0, 360, {71, -71}, false},    {0, 360, {-3, 100}, true},
      {0, -360, {71, -71}, true},  {0, -360, {71, 71}, false},    {0, -360, {100, 0}, true},
      {1260, 360, {100, 0}, true}, {-180, 360, {-100, 0}, false}, {0, 360, {60, 60}, false},
  };
  for (const auto& [start, sweep, point, on] : cases) {
    const auto arc = SymbolElement::MakeArc({{}, 100, start, sweep}, kLayer, 10);
    EXPECT_EQ(IsOnMaskElement(arc, point, 5), on) << start << ' ' << sweep << ' ' << point.x;
  }
}

TEST(AirgapGeometry, OfTwoAperturesEquallyNearTheSmallerIsTaken) {
  ApertureTable table{};
  // The index is the size in mils, and a non-zero entry means that the aperture exists; sizes 10
  // and 14 are equally far from 12.
  table[10].round = table[14].round = 20;
  EXPECT_EQ(NearestAperture(table, 12, ApertureColumn::kRoundFlash), 10);
  EXPECT_EQ(NearestAperture(table, 300, ApertureColumn::kRoundFlash), 14);
  // The table has no square aperture at all, and the wanted size comes back unchanged.
  EXPECT_EQ(NearestAperture(table, 12, ApertureColumn::kSquareFlash), 12);
}

}  // namespace

}  // namespace etchwork::postprocess
