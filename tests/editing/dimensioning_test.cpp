// TORNEB, from the board editor's Edit menu, on the empty board of 4 by 3 inches.

#include <string>
#include <vector>

#include "host/services/kernel_state.h"
#include "kernel/plane.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs the dimensioning program by scripts of picks, clicks and keys, and compares the elements
// that it leaves in the dimension symbol. The fixture first builds a part and a trace to measure,
// Start enters the program from the board editor, and Play continues in the same session, so
// control points, menus and settings carry over from one call to the next. Drawn and Texts turn
// the elements into readable lines, and ExpectAtRest checks the state between commands. The last
// test sets up its own journey with a small symbol store.
constexpr char kSettingsFile[] = "C:\\DIM.PRM";

class Dimensioning : public testing::Test {
 protected:
  // U1 has its one pad at (1000, -1000), a circle of radius 500 around it and a quarter arc of
  // radius 300 from 0 to 90 degrees. A trace runs from the pad up to (1000, 0).
  Dimensioning() {
    // Pads and elements are given relative to the part, so moving it to (1000, -1000) carries the
    // circle and the arc along. The sweep of 360 is the quarter arc, as angles are in quarters of
    // a degree.
    const SymbolId symbol = *kernel.CreateSymbol("DISC");
    kernel.AddSymbolPad(symbol, {}, {60, 70, 60, 70, 60, 32});
    kernel.AddSymbolElement(symbol, SymbolElement::MakeCircle({}, 500, Layer::kComponentPrint, 0));
    kernel.AddSymbolElement(symbol,
                            SymbolElement::MakeArc({{}, 300, 0, 360}, Layer::kComponentPrint, 0));
    const ComponentId part = *kernel.CreateComponent("U1");
    kernel.SetComponentSymbol(part, symbol);
    kernel.MoveComponent(part, {1000, -1000});
    const TraceId trace = *kernel.CreateTrace();
    kernel.AddTracePoint(trace, Anchor::On(PinId{part, 1}), Layer::kComponent, 12);
    kernel.AddTracePoint(trace, Anchor::At({1000, 0}), Layer::kComponent, 12);
  }

  // The script goes to the journey as it is, so its commands need line breaks. Only Play accepts
  // semicolons.
  [[nodiscard]] testing::AssertionResult Start(const std::string& script = "") {
    return journey.Play("pick 28 13\n expect program TORNEB\n" + script);
  }
  [[nodiscard]] testing::AssertionResult Play(std::string script) {
    // Semicolons let several commands share a line, so no typed text in these scripts may contain
    // one.
    std::ranges::replace(script, ';', '\n');
    return journey.Play(script);
  }

  // Returns a copy of the present elements. Calls made before and after a command can differ, and
  // an index is valid only while there are elements.
  std::vector<SymbolElement> Elements() {
    return kernel.SymbolElements(kDimensionSymbol).ToVector();
  }

  // One line for each element of the dimensions.
  std::vector<std::string> Drawn() {
    // Lines keep the order in which the elements are stored, so ElementsAre also pins the order of
    // drawing. Whatever is neither line nor arc is written as a text.
    std::vector<std::string> drawn;
    const auto point = [](Point at) { return std::to_string(at.x) + "," + std::to_string(at.y); };
    for (const SymbolElement& element : Elements()) {
      switch (element.kind) {
        case ElementKind::kLine:
          drawn.push_back(point(element.at) + "-" + point(element.to));
          break;
        case ElementKind::kArc:
          drawn.push_back("arc " + point(element.at) + " " + std::to_string(element.radius) + " " +
                          std::to_string(element.start) + " " + std::to_string(element.sweep));
          break;
        default:
          drawn.push_back(element.text + " at " + point(element.at));
      }
    }
    return drawn;
  }

  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const SymbolElement& element : Elements()) {
      if (element.kind == ElementKind::kText) texts.push_back(element.text);
    }
    return texts;
  }

  // What must hold after any command, however it ended.
  void ExpectAtRest(int menu) {
    // A command that ends must return to its menu, wipe its overlay and leave no temporary flag on
    // an element: the flags are compared as a whole, not bit by bit.
    EXPECT_EQ(journey.state().menus.current(), menu);
    EXPECT_THAT(journey.Overlay(), IsEmpty());
    for (const SymbolElement& element : Elements()) {
      EXPECT_EQ(element.flags, kDimensionElement);
      EXPECT_EQ(element.layer, Layer::kComponentPrint);
    }
  }

  Journey journey{{.board = "NEWBOARD.ALA"}};
  Kernel& kernel = journey.kernel();
};

// Inches with three decimals, and CP1 at (0, 0), CP2 at (1500, 0).
constexpr char kTwoPoints[] = "pick 65 13; pick 68 7; pick 70 10; click 0 0; click 1500 0;";

TEST_F(Dimensioning, ALinearDimensionIsNineLinesAndItsTextInOneGroup) {
  ASSERT_TRUE(Start());
  // The first click sets the height of the dimension line, the second puts the text. The side
  // lines go 50 beyond the dimension line, to 350, and the arrows are 200 long and 25 to either
  // side.
  ASSERT_TRUE(Play(std::string(kTwoPoints) + "pick 70 3; click 700 300; click 700 300"));
  EXPECT_THAT(Drawn(),
              ElementsAre("0,300-1500,300", "0,0-0,350", "1500,0-1500,350", "0,300-200,275",
                          "200,275-200,325", "200,325-0,300", "1500,300-1300,325",
                          "1300,325-1300,275", "1300,275-1500,300", "1.500 at 700,300"));
  // One shared link is what lets a later command take all ten elements as one dimension.
  for (const SymbolElement& element : Elements()) EXPECT_EQ(element.link, Elements()[0].link);
  ExpectAtRest(70);

  // The control points went with the dimension.
  ASSERT_TRUE(Play("pick 70 3; move 0 0"));
  EXPECT_EQ(Elements().size(), 10U);
  ExpectAtRest(70);
}

TEST_F(Dimensioning, BeyondAnEndTheArrowsPointInwardsAndTheLineReachesOut) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Play(std::string(kTwoPoints) + "pick 70 3; click 1700 -300; key F10"));
  EXPECT_THAT(Drawn(), IsEmpty());
  ASSERT_TRUE(Play("pick 70 10; click 0 0; click 1500 0; pick 70 3; click 1700 -300; click 0 0"));
  // The cursor at x 1700 is outside 0 to 1500, so the arrow bodies lie outside too, with their
  // tips on 0 and 1500. The line therefore runs one arrow length further at both ends, from -200
  // to 1700.
  EXPECT_THAT(Drawn(), ElementsAre("-200,-300-1700,-300", "0,0-0,-350", "1500,0-1500,-350",
                                   "0,-300--200,-275", "-200,-275--200,-325", "-200,-325-0,-300",
                                   "1500,-300-1700,-325", "1700,-325-1700,-275",
                                   "1700,-275-1500,-300", "1.500 at 0,0"));
}

TEST_F(Dimensioning, ZoomsF7AndF8AndTheTextKeysWorkInTheMiddleOfADimension) {
  // The view and menu commands come between the points and the click that places the line, and the
  // dimension must survive them. F8 then makes it an upright one, at x -300 from 0 to 500.
  ASSERT_TRUE(Start(R"(
    pick 70 10
    click 0 0
    click 1000 500
    pick 70 3
    view
    pick 62 13
    click 0 0
    pick 62 1
    key F8
    click -300 0
    key F4
    type "HOLE"
    key F2
    key F8
    type " TWICE"
    key F9
    click 100 100
  )"));
  EXPECT_THAT(Drawn(), Contains("-300,0--300,500"));
  EXPECT_EQ(kernel.GetParameter(kParamViewZoom), 5);
  EXPECT_THAT(Texts(), ElementsAre("HOLE", " TWICE"));
  // The second text continues the first. HOLE has four characters, and as the text is turned,
  // their width is added to y instead of x.
  EXPECT_EQ(Elements().back().at, Point(100, 100 + kernel.MeasureText(0, 1, false, 4).x));
  EXPECT_EQ(Elements().back().rotation, 1);

  // F5 brings the last extra text back, F1 the measure; automatic decimals show none from 1 on.
  ASSERT_TRUE(
      Play("pick 70 10; click 0 0; click 1500 0; pick 70 3; key F7; click 0 -200; "
           "key F5; key F4; type \"X\"; key F1; click 0 0"));
  // The measure is 1.5 inches, which automatic decimals round to 2.
  EXPECT_THAT(Texts(), ElementsAre("HOLE", " TWICE", "2"));
  ExpectAtRest(70);
}

TEST_F(Dimensioning, F10WhileTheTextIsPlacedTakesTheWholeDimensionBack) {
  ASSERT_TRUE(Start());
  // The lines are already in the symbol when F10 comes, so taking only the text back would leave
  // nine of them.
  ASSERT_TRUE(Play(std::string(kTwoPoints) + "pick 70 3; click 700 300; move 0 0; key F10"));
  EXPECT_THAT(Elements(), IsEmpty());
  ExpectAtRest(70);

  // Two control points in one place give no dimension.
  ASSERT_TRUE(Play("pick 70 10; click 5 5; click 5 5; pick 70 3; click 500 500"));
  EXPECT_THAT(Elements(), IsEmpty());
  ExpectAtRest(70);
}

TEST_F(Dimensioning, DeleteOneTakesAWholeDimensionAndLeavesTheOther) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Play(std::string(kTwoPoints) + R"(pick 70 3; click 700 300; click 700 300;
    pick 70 10; click 0 -1000; click 0 -500; pick 70 3; click -400 -700; click -400 -700;
    pick 60 6; click 750 300)"));
  // The click hits the line of the first dimension at y 300. All ten of its elements go, and the
  // ten of the upright one, with its measure of .500, remain.
  EXPECT_EQ(Elements().size(), 10U);
  EXPECT_THAT(Texts(), ElementsAre(".500"));
  ExpectAtRest(60);

  ASSERT_TRUE(Play("pick 60 5; pick 80 2"));
  EXPECT_THAT(Elements(), IsEmpty());
}

TEST_F(Dimensioning, AnAngleRunsCounterClockwiseFromTheFirstLeg) {
  ASSERT_TRUE(Start(R"(
    pick 68 10
    pick 70 10
    click 1000 0
    click 0 1000
    click 0 0
    pick 70 2
    move 500 500
    key F9
    click 600 800
    click 0 0
  )"));
  // The cursor at (600, 800) is 1000 from the corner, which becomes the radius, and the legs go
  // 250 beyond it. The sweep of 360 is 90 degrees in quarters.
  EXPECT_THAT(Drawn(),
              ElementsAre("1000,0-1025,200", "1025,200-975,200", "975,200-1000,0", "0,1000-200,975",
                          "200,975-200,1025", "200,1025-0,1000", "0,0-1250,0", "0,0-0,1250",
                          "arc 0,0 1000 0 360", "90\x18 at 0,0"));

  // Reversed, it measures the other way round; legs that coincide give nothing.
  ASSERT_TRUE(
      Play("pick 60 5; pick 80 2; pick 70 10; click 0 100; click 300 0; click 0 0; "
           "pick 70 2; click 0 -200; click 0 0"));
  // From the leg that points up, counter-clockwise to the one along x, is 270 degrees. The radius
  // is now 200, so the leg ends at 200 + 250 = 450.
  EXPECT_THAT(Texts(), ElementsAre("270\x18"));
  EXPECT_THAT(Drawn(), Contains("0,100-0,450"));
  ASSERT_TRUE(Play("pick 70 10; click 100 100; click 300 300; click 0 0; pick 70 2; click 9 9"));
  // Both legs lie at 45 degrees, so there is no angle between them and the earlier text stays the
  // only one.
  EXPECT_EQ(Texts().size(), 1U);
  ExpectAtRest(70);
}

TEST_F(Dimensioning, CirclesGetDiametersAndArcsRadii) {
  ASSERT_TRUE(Start());
  // The circle, picked on its edge, with the cursor outside and then inside.
  ASSERT_TRUE(
      Play("pick 68 7; pick 70 4; click 1000 -1000; click 1500 -1000; click 2000 -1000; "
           "click 0 0"));
  // The cursor is outside the circle, so its distance is mirrored through the centre: x 2000 gives
  // x 0 on the other side. The lines stop at the circle, at 1500 and 500, with the arrows outside
  // pointing in.
  EXPECT_THAT(Drawn(),
              ElementsAre("2000,-1000-1500,-1000", "0,-1000-500,-1000", "1500,-1000-1700,-1025",
                          "1700,-1025-1700,-975", "1700,-975-1500,-1000", "500,-1000-300,-975",
                          "300,-975-300,-1025", "300,-1025-500,-1000",
                          "\x14"
                          "1 at 0,0"));
  ASSERT_TRUE(
      Play("pick 60 5; pick 80 2; pick 70 4; click 1000 -1000; click 1000 -500; "
           "click 1000 -800; click 0 0"));
  // With the cursor inside, the lines run from the centre to both edges and the arrows lie within,
  // from -500 back to -700.
  EXPECT_THAT(Drawn(),
              ElementsAre("1000,-1000-1000,-500", "1000,-1000-1000,-1500", "1000,-500-975,-700",
                          "975,-700-1025,-700", "1025,-700-1000,-500", "1000,-1500-1025,-1300",
                          "1025,-1300-975,-1300", "975,-1300-1000,-1500",
                          "\x14"
                          "1 at 0,0"));

  // F8 makes it a plumb diameter, placed as a linear dimension. Decimals that are all zero go.
  ASSERT_TRUE(
      Play("pick 60 5; pick 80 2; pick 70 4; click 1000 -1000; click 1500 -1000; key F8; "
           "click 1700 -1000; click 0 0"));
  EXPECT_THAT(Drawn(), Contains("1700,-1500-1700,-500"));
  // The literal is split because a hex escape takes in every hex digit that follows: written
  // together, the 1 would become part of the character code.
  EXPECT_THAT(Texts(), ElementsAre("\x14"
                                   "1"));

  // The arc, with F9 for a leader from its centre.
  ASSERT_TRUE(
      Play("pick 60 5; pick 80 2; pick 70 4; click 1000 -1000; click 1212 -788; key F9; "
           "click 1600 -400; click 0 0"));
  // The arc is picked in its middle: 300 at 45 degrees is 212 in x and in y, hence (1212, -788).
  // The leader goes from the centre to the cursor.
  EXPECT_THAT(Drawn(), Contains("1000,-1000-1600,-400"));
  EXPECT_THAT(Texts(), ElementsAre("R.300"));
  ExpectAtRest(70);
}

TEST_F(Dimensioning, ControlPointsComeFromPadsTraceEndsElementsAndTypedOffsets) {
  ASSERT_TRUE(Start(R"(
    pick 70 13
    click 1010 -990
    expect "U1       ENTRY #1"
    pick 70 14
    click 1000 -100
    pick 70 3
    click 500 -500
    click 0 0
  )"));
  // The clicks need only be near: the first point snaps to the pad at (1000, -1000), the second to
  // the trace end at (1000, 0).
  EXPECT_THAT(Drawn(), Contains("500,-1000-500,0"));

  // The first end of the trace lies on the pad; the centre of the arc, and its end at 90 degrees.
  ASSERT_TRUE(
      Play("pick 60 5; pick 80 2; pick 70 14; click 1000 -900; pick 70 11; "
           "click 1000 -1000; click 1212 -788; pick 70 3; click 500 -500; click 0 0"));
  // From (1000, -900) the nearer trace end is the one on the pad, which is also the centre of the
  // arc. The two points coincide, so no dimension results.
  EXPECT_THAT(Elements(), IsEmpty());
  ASSERT_TRUE(
      Play("pick 70 12; click 1000 -1000; click 1010 -710; pick 70 14; click 1000 -900;"
           "pick 70 3; key F8; click 1000 -1200; click 0 0"));
  // The arc ends 300 above its centre, at (1000, -700). The cursor is below both points, so the
  // line reaches 200 past each, from -500 to -1200.
  EXPECT_THAT(Drawn(), Contains("1000,-500-1000,-1200"));
  EXPECT_THAT(Texts(), ElementsAre(".300"));

  // Typed offsets from the measuring point, and their range.
  ASSERT_TRUE(Play(R"(pick 60 5; pick 80 2; pick 71 6; click 100 100
    pick 70 9; expect "DX inch- "; type ".5"; type "-.25"
    pick 70 9; type "20"; type "0"; expect "Out of Range !!  <ENTER> to continue"; key Enter
    pick 70 10; click 100 100; pick 70 3; click 350 0; click 0 0)"));
  // The offsets lead from (100, 100) to (600, -150); the refused pair adds no point. The side line
  // stands at right angles to the slanted measure: the cursor is 22 from it, plus 50 makes 72,
  // which is 32 in x and 65 in y. The measure is the root of 500 * 500 + 250 * 250, or 559 mils.
  EXPECT_THAT(Drawn(), Contains("600,-150-632,-85"));
  EXPECT_THAT(Texts(), ElementsAre(".559"));
  ExpectAtRest(70);
}

TEST_F(Dimensioning, TextsAreMovedTurnedResizedAndDeleted) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Play(std::string(kTwoPoints) + "pick 70 3; click 700 300; click 700 500"));
  ASSERT_TRUE(Play(R"(pick 60 14; click 710 510; expect "<F7> to change size. <F9> to rotate text"
    move 0 0; key F7; key F7; key F9; click -500 -500)"));
  const SymbolElement text = Elements().back();
  // The text was picked 10 off its place in x and y, yet it lands at the cursor itself. Each F7
  // raises the size by one, from 1 to 3.
  EXPECT_EQ(text.at, Point(-500, -500));
  EXPECT_EQ(text.width, 3);
  EXPECT_EQ(text.rotation, 1);
  ExpectAtRest(60);

  ASSERT_TRUE(Play("pick 60 13; click -490 -490"));
  EXPECT_THAT(Texts(), IsEmpty());
  // Unlike the deletion of a whole dimension, this takes the text out of the group and leaves its
  // nine lines.
  EXPECT_EQ(Elements().size(), 9U);
}

TEST_F(Dimensioning, SettingsOutlastTheRunAndABadFileGivesTheDefaults) {
  journey.Write(kSettingsFile, "1,1,0,0,.2,0\r\n");
  ASSERT_TRUE(Start());
  // One bad field, the half width of 0, rejects the whole line, and the defaults replace it in the
  // file at once, without a message.
  EXPECT_EQ(journey.Read(kSettingsFile), " 1 , 1 , 0 , 0 , .2 , .025 \r\n");
  EXPECT_EQ(journey.MessageLine(), "");

  ASSERT_TRUE(Play(R"(pick 67 10; pick 69 8; pick 68 8; pick 66 10
    pick 64 9; expect ".000<Arrow-len.<=1.000 inch - "; type "1.5"; type "0"; type ".1"
    pick 65 14; pick 64 7; expect ".000<Arrow-wid.<=25.4 mm - "; type "1.27"
    pick 60 1; expect program LAYOUT)"));
  // The length keeps only the third answer, as 1.5 is above the range and 0 is not above its lower
  // end. The width is typed in full and in millimetres: 1.27 mm is .05 inch, of which the file
  // holds half.
  EXPECT_EQ(journey.Read(kSettingsFile), " 3 , 5 , 2 , 1 , .1 , .025 \r\n");
  EXPECT_EQ(kernel.GetParameter(kParamSymbolEditReturn), 0);

  // Those come back, and shape the next dimension: arrows of 100 by 50 mils, 2 decimals, the mark.
  ASSERT_TRUE(
      Play("pick 28 13; pick 65 13; pick 70 10; click 0 0; click 1500 0; pick 70 3; "
           "click 700 300; click 0 0"));
  // The menus must show the settings that were read back, not the defaults.
  EXPECT_EQ(kernel.SelectedItem(67), 10);
  EXPECT_THAT(Drawn(), Contains("0,300-100,275"));
  EXPECT_THAT(Texts(), ElementsAre("1.50\""));
  EXPECT_EQ(Elements().back().width, 3);
}

TEST_F(Dimensioning, EditingTheDimensionsInTheSymbolEditorComesBackHere) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Play(std::string(kTwoPoints) + R"(pick 70 3; click 700 300; click 700 300
    pick 73 9; pick 60 7; expect program SIRMAK)"));
  // The symbol to edit is handed over in a parameter, and the symbol must not be hidden while the
  // other program works on it.
  EXPECT_EQ(kernel.GetParameterWord(kParamSymbolEditId), kDimensionSymbol.number());
  EXPECT_EQ(kernel.GetSymbol(kDimensionSymbol)->flags & kSymbolHidden, 0);

  ASSERT_TRUE(Play("pick 30 1; expect program TORNEB"));
  EXPECT_EQ(Elements().size(), 10U);
  // The request to return here is used up by coming back, so it can't redirect a later visit to
  // the symbol editor.
  EXPECT_EQ(kernel.GetParameter(kParamSymbolEditReturn), 0);
  ExpectAtRest(60);
}

TEST(DimensioningWithoutRoom, WhatFitsIsKeptAndTheRestIsRefused) {
  Journey journey({.board = "NEWBOARD.ALA"});
  // The small store must be in place before the program starts and draws on it.
  journey.state().database.symbols = host::SymbolStore(2000);
  ASSERT_TRUE(journey.Play("pick 28 13"));

  // A symbol of its own fills the library up, but for room for four elements.
  Kernel& kernel = journey.kernel();
  const SymbolId ballast = kernel.CreateSymbol("BALLAST").value();
  int pads = 0;
  while (kernel.AddSymbolPad(ballast, {}, {})) ++pads;
  // Pads are numbered from 1, so the count is also the number of the last one, and deleting from
  // the end leaves the other numbers as they are.
  for (int room = 4; room > 0; --room) kernel.DeleteSymbolPad(ballast, pads--);

  ASSERT_TRUE(journey.Play(R"(
    pick 70 10
    click 0 0
    click 1000 0
    pick 70 3
    click 500 500
    expect "No more dimensions accepted"
    click 0 0
  )"));
  // Four of the ten elements fit and are kept, whereas F10 would have taken them back. The program
  // reports the shortage, beeps and returns to its menu.
  EXPECT_EQ(kernel.SymbolElements(kDimensionSymbol).ToVector().size(), 4U);
  EXPECT_THAT(journey.tones(), testing::Contains(kBeep));
  EXPECT_EQ(journey.state().menus.current(), 70);
}

}  // namespace
}  // namespace etchwork
