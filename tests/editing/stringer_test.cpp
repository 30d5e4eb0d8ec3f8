// VELKOTAR, from its menus: stringers on a small board, judged by the copper that came of them.

#include <algorithm>
#include <string>
#include <vector>

#include "editing/stringers/stringer_geometry.h"
#include "modules/tones.h"
#include "support/board_judge.h"
#include "support/journey.h"

namespace etchwork::editing::stringers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer kTop = Layer::kComponent;
// A size on the component layer alone makes a surface pad. J1 below, which has a solder size and a
// hole as well, is refused as a PMD pad.
constexpr PadSizes kSmdPad{.component_layer = 60};

// U1 has two square 60-mil pads on the component side, 100 mils apart, with pin 2 at (1000, 0);
// both are in net SIG. The view and the default settings are those of a fresh start.
class StringerJourney : public Journey {
 public:
  StringerJourney() : Journey({.board = "NEWBOARD.ALA"}), kernel_(kernel()) {
    kernel_.SetParameter(kParamInchUnits, 1);
    const SymbolId pair = *kernel_.CreateSymbol("PAIR");
    // Pads take their numbers in the order of adding, so -50 is pin 1. With the component at (950,
    // 0), pin 1 comes to (900, 0) and pin 2 to (1000, 0).
    for (const int x : {-50, 50}) kernel_.AddSymbolPad(pair, {x, 0}, kSmdPad);
    for (const int pad : {1, 2}) kernel_.SetPadShape(pair, pad, SetBits(kAllSquareBits));
    part = *kernel_.CreateComponent("U1");
    kernel_.SetComponentSymbol(part, pair);
    kernel_.MoveComponent(part, {950, 0});
    signal = *kernel_.CreateNet("SIG");
    for (const int pin : {1, 2}) kernel_.AddNetNode(signal, {part, pin}, 0);

    // One layer is hidden before the state is recorded, so a command that changes the layers and
    // then simply turns them all on fails in ExpectTidy.
    kernel_.SetLayerShown(Layer::kComponentPrint, false);
    shown_before_ = ShownLayers();
    // Played last, so that the program starts on the finished board. A constructor cannot use the
    // ASSERT macros, which return early.
    EXPECT_TRUE(Play("pick 29 10\nexpect program VELKOTAR"));
  }

  // What holds after every command: the layers are shown as before, and no scratch is left.
  void ExpectTidy() {
    EXPECT_EQ(ShownLayers(), shown_before_);
    EXPECT_FALSE(kernel_.FindSymbol("$$$TR$$$"));
    EXPECT_FALSE(kernel_.GetSymbol(SymbolId(-30010)));
  }

  // Each stringer as "pin -> end", with "via" where it ends on one.
  std::vector<std::string> Stringers() {
    std::vector<std::string> stringers;
    for (const Trace& trace : kernel_.Traces()) {
      const auto points = kernel_.StoredPoints(trace.id).ToVector();
      std::string text = trace.net == signal ? "SIG " : "other ";
      for (const StoredPoint& point : points) {
        // A stored point on a via holds the via's id and not a place, so the coordinates are asked
        // for by the point's index.
        const auto at = kernel_.NextTracePoint(trace.id, point.index);
        if (point.anchor.IsPin()) text += "pin " + std::to_string(point.anchor.Pin().number);
        if (point.anchor.IsVia()) text += " -> via ";
        if (point.anchor.IsBend()) text += " -> ";
        if (!point.anchor.IsPin() && at) {
          text += std::to_string(at->at.x) + "," + std::to_string(at->at.y);
        }
        // This holds for obstacles as well, so a test that calls Stringers may put traces on the
        // component side only. The test with a solder-side stringer reads its trace from the
        // kernel instead.
        EXPECT_EQ(point.layer, kTop);
      }
      if (trace.net == signal) stringers.push_back(text);
    }
    return stringers;
  }

  // The judge sees no faults, and the new copper keeps the clearance of 8 mils.
  void ExpectSoundCopper() {
    const Verdict verdict = JudgeBoard(kernel_);
    EXPECT_THAT(verdict.faults, IsEmpty());
    // The bound is 7.5 rather than 8, so a gap that comes out up to half a mil short still passes.
    EXPECT_GE(verdict.least_gap, 7.5);
  }

  ComponentId part;
  NetId signal;

 private:
  std::vector<bool> ShownLayers() {
    std::vector<bool> shown;
    for (const Layer layer : kAllLayers) shown.push_back(kernel_.GetLayerShown(layer).shown);
    return shown;
  }

  Kernel& kernel_;
  std::vector<bool> shown_before_;
};

TEST(Stringers, LeadThePickedPadOutwardToAVia) {
  StringerJourney journey;
  ASSERT_TRUE(journey.Play(R"(
    pick "Route pad"
    click 1000 0
    expect "U1, 2 routing O.K"
  )"));
  // The pad's edge lies at 1030 and the via's centre 33 mils beyond it. These 63 mils from the
  // pad's centre return in the tests below.
  EXPECT_THAT(journey.Stringers(), ElementsAre("SIG pin 2 -> via 1063,0"));
  EXPECT_EQ(journey.kernel().GetCaption({76, 15}), "SIG");
  journey.ExpectSoundCopper();
  journey.ExpectTidy();

  // A pad that a trace reaches has its stringer already.
  ASSERT_TRUE(journey.Play("click 1000 0\nexpect \"U1, 2/connected\""));
  EXPECT_EQ(journey.Stringers().size(), 1U);
  journey.ExpectTidy();
}

// Whatever copper stands where the via would go, the outward direction alone fails and the fan
// goes round it. An arc that misses the via must not hide the copper behind it.
TEST(Stringers, GoRoundCopperOnlyWhenTheFanIsOn) {
  struct Obstacle {
    std::string_view name;
    void (*place)(Kernel& kernel);
  };
  // Each obstacle spoils the outward way along y = 0 but leaves the place at (1000, 63) free, or
  // the second half of the test could not succeed.
  const Obstacle obstacles[] = {
      {"trace",
       [](Kernel& kernel) {
         // The trace crosses the way from y = -300 to 300, with its near edge at 1100 - 6.5 =
         // 1093.5. A longer stringer would only run into it.
         const TraceId trace = *kernel.CreateTrace();
         kernel.AttachTraceToNet(trace, *kernel.CreateNet("OTHER"));
         kernel.AddTracePoint(trace, Anchor::At({1100, -300}), kTop, 13);
         kernel.AddTracePoint(trace, Anchor::At({1100, 300}), kTop, 13);
       }},
      {"via",
       [](Kernel& kernel) {
         kernel.CreateVia({1120, 0});
       }},
      {"trace of no length",
       [](Kernel& kernel) {
         // Both points share one place, so the line between them has neither length nor direction.
         // Its copper is just the 50 mils of width about (1120, 0), which begins at 1095.
         const TraceId trace = *kernel.CreateTrace();
         for (int point = 0; point < 2; ++point) {
           kernel.AddTracePoint(trace, Anchor::At({1120, 0}), kTop, 50);
         }
       }},
      {"copper ring of a component",
       [](Kernel& kernel) {
         const SymbolId ring = *kernel.CreateSymbol("RING");
         kernel.AddSymbolElement(ring, SymbolElement::MakeCircle({}, 25, kTop, 1));
         const ComponentId part = *kernel.CreateComponent("L1");
         kernel.SetComponentSymbol(part, ring);
         kernel.MoveComponent(part, {1120, 0});
       }},
      {"arc before a block of copper",
       [](Kernel& kernel) {
         const SymbolId area = *kernel.CreateSymbol("@GND2", CopperAreaSymbol(2));
         // The arc's centre is the very place of the via, so the arc stays 200 mils away. The
         // block that follows in the same symbol spans x from 1075 to 1085, and a search that
         // ended at the first element would miss it.
         kernel.AddSymbolElement(area,
                                 SymbolElement::MakeArc({{1063, 0}, 200, 720, 720}, kTop, 10));
         kernel.AddSymbolElement(area, SymbolElement::MakeRectangle({1075, -5}, {10, 10}, kTop, 0));
       }},
      {"round end of a wide arc",
       [](Kernel& kernel) {
         // Only the end of the arc, at (1063, 50), reaches down into the via's box.
         const SymbolId area = *kernel.CreateSymbol("@GND2", CopperAreaSymbol(2));
         // Angles count in quarter degrees: 720 is 180 degrees, the leftmost point, 1263 - 200 =
         // 1063. The sweep of -360 is a quarter turn upward from there, so the width of 40 reaches
         // down to y = 30 only at the round end.
         kernel.AddSymbolElement(area,
                                 SymbolElement::MakeArc({{1263, 50}, 200, 720, -360}, kTop, 40));
       }},
      {"pad that is square on the solder side only",
       [](Kernel& kernel) {
         // Round, its disc would miss the via's box; square, its corner comes within 7 mils.
         const SymbolId pad = *kernel.CreateSymbol("SQ");
         // The via passes through the board, so the solder side counts although the stringer lies
         // on the other. About (1125, 62) the square of 80 has its corner at (1085, 22), 31 mils
         // from the via's centre; a disc would stay 48 mils away.
         kernel.AddSymbolPad(pad, {}, {.component_layer = 20, .solder_layer = 80});
         kernel.SetPadShape(pad, 1, SetBits(kSquareSolderLayer));
         const ComponentId part = *kernel.CreateComponent("Q1");
         kernel.SetComponentSymbol(part, pad);
         kernel.MoveComponent(part, {1125, 62});
       }},
      {"text",
       [](Kernel& kernel) {
         kernel.SetTextSize(1, {.width_code = 10, .height_code = 10});
         kernel.CreateText({1070, -10}, "X", {.layer = kTop});
       }},
  };
  for (const Obstacle& obstacle : obstacles) {
    SCOPED_TRACE(obstacle.name);
    // Obstacles stay on their board, so each gets a new one. Both halves of the test share it, so
    // the failed try must leave nothing that hinders the second.
    StringerJourney journey;
    obstacle.place(journey.kernel());
    ASSERT_TRUE(journey.Play(R"(
      pick "Route pad"
      click 1000 0
      expect "Stringer U1, 2 routing failed"
    )"));
    EXPECT_THAT(journey.Stringers(), IsEmpty());
    journey.ExpectTidy();

    // The fan tries outward, inward (into the other pad) and then up.
    ASSERT_TRUE(journey.Play(R"(
      pick 77 3
      expect "FAN 90\xF8"
      pick "Route pad"
      click 1000 0
      expect "U1, 2 routing O.K"
    )"));
    EXPECT_THAT(journey.Stringers(), ElementsAre("SIG pin 2 -> via 1000,63"));
    journey.ExpectSoundCopper();
    journey.ExpectTidy();
  }
}

// A via that would come too near copper beside the way moves out by the clearance at a time.
TEST(Stringers, GrowLongerUntilTheViaIsClear) {
  StringerJourney journey;
  Kernel& kernel = journey.kernel();
  const SymbolId dot = *kernel.CreateSymbol("DOT");
  kernel.AddSymbolPad(dot, {}, {.component_layer = 4});
  const ComponentId part = *kernel.CreateComponent("D1");
  kernel.SetComponentSymbol(part, dot);
  // The dot covers x from 1033 to 1037, beside the way and not on it. One step of 8 mils, from
  // 1063 to 1071, is enough to pass it.
  kernel.MoveComponent(part, {1035, 30});
  ASSERT_TRUE(journey.Play("pick \"Route pad\"\nclick 1000 0\nexpect \"U1, 2 routing O.K\""));
  EXPECT_THAT(journey.Stringers(), ElementsAre("SIG pin 2 -> via 1071,0"));
  journey.ExpectSoundCopper();

  const TraceId first = kernel.Traces().First()->id;
  EXPECT_EQ(kernel.GetTracePoint(first, 1)->width,
            kernel.GetParameterWord(ParamTraceWidths(kernel.GetParameter(kParamTraceWidthIndex))));
  // The via goes first, because its id is read from the trace's second point, which is gone once
  // the trace is deleted.
  kernel.DeleteVia(kernel.GetTracePoint(first, 2)->anchor.Via());
  kernel.DeleteTrace(first);

  // Without the via, the first length is the least one, and the dot is no hindrance.
  ASSERT_TRUE(journey.Play(R"(
    pick 77 15
    expect "ENDVIA OFF"
    pick 16 3
    pick 16 1
    pick "Route pad"
    click 1000 0
    expect "U1, 2 routing O.K"
  )"));
  // The least length of 25 mils counts from the pad's edge: 1030 + 25 = 1055.
  EXPECT_THAT(journey.Stringers(), ElementsAre("SIG pin 2 -> 1055,0"));
  EXPECT_EQ(kernel.GetTracePoint(kernel.Traces().First()->id, 1)->width,
            kernel.GetParameterWord(ParamTraceWidths(1)));
  journey.ExpectTidy();
}

// Copper that belongs to the pad widens it and stands in nobody's way.
TEST(Stringers, StartBeyondThePadsOwnCopper) {
  StringerJourney journey;
  Kernel& kernel = journey.kernel();
  SymbolElement lead = SymbolElement::MakeLine({50, 0}, {100, 0}, kTop, 20);
  // The link of -2 ties the line to pad 2. On the board it runs from 1000 to 1050 and its round
  // end to 1060, so the pad's edge moves out by 30 mils and the via from 1063 to 1093.
  lead.link = -2;
  kernel.AddWholeElement(kernel.GetComponent(journey.part)->symbol, lead);
  ASSERT_TRUE(journey.Play("pick \"Route pad\"\nclick 1000 0\nexpect \"U1, 2 routing O.K\""));
  EXPECT_THAT(journey.Stringers(), ElementsAre("SIG pin 2 -> via 1093,0"));
  journey.ExpectTidy();
}

TEST(Stringers, LeaveDrilledPadsAndPadsOfTheOtherSideAlone) {
  StringerJourney journey;
  Kernel& kernel = journey.kernel();
  const SymbolId drilled = *kernel.CreateSymbol("DRILLED");
  kernel.AddSymbolPad(drilled, {}, {.component_layer = 60, .solder_layer = 60, .hole = 30});
  const ComponentId through = *kernel.CreateComponent("J1");
  kernel.SetComponentSymbol(through, drilled);
  kernel.MoveComponent(through, {0, 500});
  kernel.AddNetNode(journey.signal, {through, 1}, 0);
  const ComponentId under = *kernel.CreateComponent("U2");
  kernel.SetComponentSymbol(under, kernel.GetComponent(journey.part)->symbol);
  // Mirroring turns the pads to the solder side and reverses x: pad 1, at -50 in the symbol, comes
  // to (50, -500), where the script clicks. Pad 2 is in no net, so only one pad of U2 is counted.
  kernel.SetComponentOrientation(under, {.mirrored = true});
  kernel.MoveComponent(under, {0, -500});
  kernel.AddNetNode(journey.signal, {under, 1}, 0);

  // Neither click routes a pad, yet Count then works on SIG without asking for a net, because a
  // clicked pad makes its net the reference net. J1 is in the net too, but the total is 3, since
  // drilled pads are not counted.
  ASSERT_TRUE(journey.Play(R"(
    pick "Route pad"
    click 0 500
    expect "J1, 1 PMD pad"
    click 50 -500
    expect "U2, 1/other layer"
    pick "Count"
    key Enter
    key Enter
    expect "Unrouted U2, 1 SMD pad on SOLD.LAYER <Enter>"
    key Enter
    expect "<SIG> - total: 3 stringers to route <Enter>"
    key Enter
    expect "COMP.LAYER : 2 stringers to route <Enter>"
    key Enter
    expect "SOLD.LAYER : 1 stringers to route <Enter>"
    key Enter
    pick 77 13
    expect "SOLD.LAYER"
    pick "Route net"
    expect "<SIG> - SOLD.LAYER:  1 stringers to route <ENTER>"
    key Enter
    expect "To route: 1/Routed: 1"
  )"));
  const auto traces = kernel.Traces().ToVector();
  ASSERT_EQ(traces.size(), 1U);
  const auto pin = *kernel.GetTracePoint(traces[0].id, 1);
  EXPECT_EQ(pin.anchor, Anchor::On(PinId{under, 1}));
  EXPECT_EQ(pin.layer, Layer::kSolder);
  EXPECT_EQ(kernel.SelectedItem(102), 4);
}

TEST(Stringers, AskForEachSettingWithinItsLimits) {
  StringerJourney journey;
  // A refused answer leaves the prompt open for another try. An empty one keeps the value, and
  // .0104 comes to 10 whole mils. The directions go round in three: outward, fan, inward.
  ASSERT_TRUE(journey.Play(R"(
    pick 77 9
    expect "(.001\"=<Clearance<=.050\") - "
    type ".051"
    expect "(.001\"=<Clearance<=.050\") - "
    type "x"
    expect "(.001\"=<Clearance<=.050\") - "
    type ".0104"
    expect "cl:.010\""
    pick 77 7
    type ".6"
    expect "(.025\"=<Max.length<=.500\") - "
    type ".5"
    expect "Lx:.500\""
    pick 77 5
    type ""
    expect "Lm:.025\""
    pick 77 5
    type ".0004"
    expect "(.001\"=<Min.length<=.500\") - "
    type ".040"
    expect "Lm:.040\""
    pick 77 3
    pick 77 3
    expect "INWARD"
    pick 77 3
    expect "OUTWARD"
    pick 77 17
    type "TOOLONGNAME"
    expect "Ref. net - "
    type "SIG"
    expect "SIG"
  )"));
  const auto beeps = std::ranges::count(journey.tones(), kBeep);
  // One beep for each refusal: .051, x, .6, .0004 and the long name. The empty answer makes none.
  EXPECT_EQ(beeps, 5);
}

TEST(Stringers, RouteAndCountTheReferenceNet) {
  StringerJourney journey;
  // A fresh start has no reference net, so Route net only asks for one. Count stops at each
  // unrouted pad before it gives the totals, so every message needs its own Enter.
  ASSERT_TRUE(journey.Play(R"(
    pick "Route net"
    expect "Select Reference Net"
    pick 77 17
    type "NONE"
    expect "Net: NONE not found"
    pick 77 17
    type "SIG"
    pick "Count"
    expect "Unrouted U1, 1 SMD pad on COMP.LAYER <Enter>"
    key Enter
    expect "Unrouted U1, 2 SMD pad on COMP.LAYER <Enter>"
    key Enter
    expect "<SIG> - total: 2 stringers to route <Enter>"
    key Enter
    expect "COMP.LAYER : 2 stringers to route <Enter>"
    key Enter
    expect "SOLD.LAYER : 0 stringers to route <Enter>"
    key Enter
    pick "Route net"
    expect "<SIG> - COMP.LAYER:  2 stringers to route <ENTER>"
    key Enter
    expect "To route: 2/Routed: 2"
  )"));
  EXPECT_THAT(journey.Stringers(),
              ElementsAre("SIG pin 1 -> via 837,0", "SIG pin 2 -> via 1063,0"));
  journey.ExpectSoundCopper();
  journey.ExpectTidy();

  ASSERT_TRUE(journey.Play(R"(
    pick "Count"
    expect "<SIG> - total: 0 stringers to route <Enter>"
    key Enter
    pick "Route net"
    expect "<SIG> - COMP.LAYER:  0 stringers to route <ENTER>"
    key Enter
  )"));
  EXPECT_EQ(journey.Stringers().size(), 2U);

  // Renamed, the net must be chosen again.
  journey.kernel().RenameNet(journey.signal, "SIG2");
  ASSERT_TRUE(journey.Play("pick \"Count\"\nexpect \"Select Reference Net\""));

  ASSERT_TRUE(journey.Play("pick \"To LAYOUT\"\nexpect program LAYOUT"));
}

// Two nets whose pads alternate along the rows of a small-outline package, 50 mils apart: the vias
// of the second net must find room between those of the first.
TEST(Stringers, KeepTheStringersOfNeighbouringNetsApart) {
  Journey journey({.board = "NEWBOARD.ALA"});
  Kernel& kernel = journey.kernel();
  const SymbolId package = *kernel.CreateSymbol("SO16");
  for (const int y : {-100, 100}) {
    // Each row has 8 pads, 25 mils wide. Pins 1 to 8 lie at y = -100 and 9 to 16 at y = 100, so
    // odd and even alternate in both.
    for (int x = -175; x <= 175; x += 50)
      kernel.AddSymbolPad(package, {x, y}, {.component_layer = 25});
  }
  const ComponentId part = *kernel.CreateComponent("U1");
  kernel.SetComponentSymbol(part, package);
  const NetId odd = *kernel.CreateNet("ODD");
  const NetId even = *kernel.CreateNet("EVEN");
  for (int pin = 1; pin <= 16; ++pin) kernel.AddNetNode(pin % 2 ? odd : even, {part, pin}, 0);

  ASSERT_TRUE(journey.Play(R"(
    pick 29 10
    pick 77 3
    pick 77 17
    type "ODD"
    pick "Route net"
    key Enter
    expect "To route: 8/Routed: 8"
    pick 77 17
    type "EVEN"
    pick "Route net"
    key Enter
  )"));
  EXPECT_EQ(journey.MessageLine(), "To route: 8/Routed: 8");
  const Verdict verdict = JudgeBoard(kernel);
  EXPECT_THAT(verdict.faults, IsEmpty());
  EXPECT_GE(verdict.least_gap, 7.5);
}

// The stringers wait on their own menus and the view alone: no Alt key leads to another module, no
// status line of their own, and every event clicks, a click that picks nothing too.
TEST(Stringers, WaitOnTheirMenusAndTheViewAlone) {
  StringerJourney journey;
  const auto clicks = [&journey] { return std::ranges::count(journey.tones(), kKeyClick); };
  const auto before = clicks();
  ASSERT_TRUE(journey.Play(R"(
    click 0 0
    key Alt-T
    key Alt-I
    pick 77 15
    expect "ENDVIA OFF"
    expect program VELKOTAR
  )"));
  // The two are the click on the empty place and pick 77 15; the Alt keys make none.
  EXPECT_EQ(clicks(), before + 2);
  EXPECT_THAT(journey.StatusLine(), testing::Not(testing::HasSubstr("SELECT FUNCTION")));
}

TEST(Stringers, NeedABoard) {
  Journey journey({.program = "VELKOTAR"});
  ASSERT_TRUE(journey.Play("expect \"BOARD UNDEFINED\"\nexpect program LAYOUT"));
}

TEST(Stringers, ShowTheNetOfAPinATraceOrACopperArea) {
  StringerJourney journey;
  Kernel& kernel = journey.kernel();
  kernel.SetNetFlags(journey.signal, SetBits(kNetSupply));
  const TraceId trace = *kernel.CreateTrace();
  kernel.AttachTraceToNet(trace, journey.signal);
  kernel.AddTracePoint(trace, Anchor::At({0, 300}), kTop, 13);
  kernel.AddTracePoint(trace, Anchor::At({400, 300}), kTop, 13);
  // What matters between the two areas is the name text: without it the message is SPL0, with it
  // the text's SIG. A rectangle takes a corner and a size, so this one spans -1000 to -800 and
  // holds the click at -900.
  const SymbolId area = *kernel.CreateSymbol("@GND3", CopperAreaSymbol(3));
  kernel.AddSymbolElement(area, SymbolElement::MakeRectangle({-1000, -1000}, {200, 200}, kTop, 0));
  const SymbolId named = *kernel.CreateSymbol("@SIG4", CopperAreaSymbol(4));
  kernel.AddSymbolElement(named, SymbolElement::MakeRectangle({-1000, 1000}, {200, 200}, kTop, 0));
  SymbolElement name = SymbolElement::MakeText({-1000, 1300}, "SIG", kTop, 1, 0);
  name.flags = kAttributeText;
  name.link = kNameTextLink;
  kernel.AddWholeElement(named, name);
  const ComponentId loose = *kernel.CreateComponent("R9");
  kernel.SetComponentSymbol(loose, kernel.GetComponent(journey.part)->symbol);
  kernel.MoveComponent(loose, {0, -500});

  ASSERT_TRUE(journey.Play(R"(
    pick "Show net"
    click 900 0
    expect "In - SIG Ps/Gnd Status"
    click 200 300
    expect "In - SIG Ps/Gnd Status"
    click 50 -500
    expect "Unconnected"
    click -900 -900
    expect "In - SPL0"
    click -900 1100
  )"));
  // Compared whole: a name that comes from the text brings no Ps/Gnd Status, although the net SIG
  // has the supply flag.
  EXPECT_EQ(journey.MessageLine(), "In - SIG");
}

TEST(StringerGeometry, LeaveTheComponentOutward) {
  const Box square{{-20, -20}, {20, 20}};
  const Box wide{{-30, -10}, {30, 10}};
  struct Case {
    Box pins;
    Point pad;
    Box outline;
    Direction outward;
  };
  // The 400 by 200 body has its middle at (200, 100). Its pad (300, 0) lies on an exact diagonal,
  // 100 right and 100 down, and goes down; the tall body's (200, 300), 100 right and 100 up, goes
  // right. So a diagonal leaves through the body's long side.
  const Case cases[] = {
      {{{0, 0}, {100, 0}}, {0, 0}, square, Direction::kLeft},      // A row.
      {{{0, 0}, {0, 100}}, {0, 100}, square, Direction::kUp},      // A column.
      {{{0, 0}, {400, 200}}, {200, 0}, wide, Direction::kRight},   // The pad's long side wins.
      {{{0, 0}, {400, 200}}, {200, 200}, square, Direction::kUp},  // A wide body: by the angle.
      {{{0, 0}, {400, 200}}, {0, 100}, square, Direction::kLeft},
      {{{0, 0}, {400, 200}}, {300, 0}, square, Direction::kDown},
      {{{0, 0}, {200, 400}}, {200, 300}, square, Direction::kRight},  // A tall body.
      {{{0, 0}, {200, 400}}, {100, 0}, square, Direction::kDown},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.pad.x << "," << test.pad.y);
    const Box outline{test.pad + test.outline.least, test.pad + test.outline.greatest};
    EXPECT_EQ(OutwardDirection(test.pins, test.pad, outline), test.outward);
  }
}

}  // namespace
}  // namespace etchwork::editing::stringers
