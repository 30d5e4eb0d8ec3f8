// SIRMAK, from its menus.

#include <string>

#include "kernel/element_numbers.h"
#include "kernel/plane.h"
#include "library/symbol_editing.h"

namespace etchwork {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Layer kPrint = Layer::kComponentPrint;
constexpr Layer kCopper = Layer::kComponent;
constexpr PadSizes kSizes{60, 70, 61, 71, 50, 30, 1};

TEST(SymbolEditor, DrawsEveryKindOfOutline) {
  const struct {
    std::string script;
    // Coordinates are thousandths of an inch and angles quarter degrees, 1440 to a full turn. An
    // arc is listed as centre, radius, start and sweep. Typed start 10 and sweep -90 come out as
    // 1120 360, because the arc is stored from its other end: 10 - 90 is 280 degrees, times four.
    std::vector<std::string> drawn;
  } cases[] = {
      {"pick 42 15; click 9 9; click 101 98; click 100 100; click 300 0", {"line 100 100 300 0"}},
      {"pick 42 15; click 0 0; click 100 100; move 5 5; key F10", {}},
      {"move 3 4; key F6; move 7 8; key F6; pick 42 15; click 0 0", {"line 3 4 7 8"}},
      {"pick 42 13; click 0 0; click 100 100; click -50 300", {"box 100 100 -150 200"}},
      {R"-(pick 42 13; click 0 0; click 0 0; click 0 90; expect "Zero size(s)")-", {}},
      {"move 100 0; key F6; move -100 0; key F6; move 0 100; key F6; pick 42 12; click 0 0",
       {"arc 0 0 100 0 720"}},
      {"pick 42 12; click 0 0; click 0 500; click 500 0; click 300 400", {"arc 0 0 500 0 360"}},
      {"pick 42 11; click 0 0; click 100 0; click 400 400", {"circle 100 0 500"}},
      {"move 0 0; key F6; move 0 80; key F6; pick 42 11; click 0 0", {"circle 0 40 40"}},
      {"pick 42 10; click 0 0; click 50 60; click 0 0; key F10", {"circle 50 60 25"}},
      {R"(pick 42 9; click 0 0; type "Hi"; key F9; click 20 30; click 0 0; type "")", {"Hi 20 30"}},
      {R"(pick 43 13; pick 42 15; click 10 0; type ".5"; type "90")", {"line 10 0 10 500"}},
      {R"(pick 43 13; pick 42 13; click 0 0; type "-.5"; type ".2")", {"box 0 0 -500 200"}},
      {R"(pick 43 13; pick 42 12; click 0 0; type "1"; type "10"; type "-90")",
       {"arc 0 0 1000 1120 360"}},
      {R"(pick 43 13; pick 42 11; click 0 0; type "65.6"; expect "Out of Range"; key Enter)", {}},
      {R"(pick 43 13; pick 42 15; click 0 0; type "1,5")", {}},
  };
  for (const auto& [script, drawn] : cases) {
    SCOPED_TRACE(script);
    SymbolEditing editing;
    ASSERT_TRUE(Play(editing, "pick 20 13;" + script));
    EXPECT_EQ(Geometry(editing), drawn);
    ExpectAtRest(editing, 42);
  }
}

// The polyline stays open while the script changes the view, the width and the way the next point
// is given. The repeated click at 0 0 adds no segment, and after F9 the click at 300 40 lands on
// 300 0.
TEST(SymbolEditor, APolylineGoesOnThroughZoomsWidthsAndControlPoints) {
  SymbolEditing editing;
  // Lies a little beside the later click at 700 700, so a segment ending at 703 707 proves that F4
  // took the pad and not the cursor.
  editing.kernel().AddSymbolPad(editing.symbol, {703, 707}, kSizes);
  ASSERT_TRUE(Play(editing, R"(
    pick 20 12; pick 47 13; click 0 0; click 0 0
    key F9; click 300 40
    view; pick 21 13; click 0 0; pick 21 1
    pick 25 8
    key F4; click 700 700
    key F5; type ".1"; type "0"
    key F2; click 20 0
    key F1; move 0 500; expect "dY=   .500"
    key F10)"));
  // F5 takes a typed step from the last point, .1 inch from 703 to 803. After F2 the click at 20 0
  // closes on the polyline's start.
  EXPECT_THAT(Geometry(editing), ElementsAre("line 0 0 300 0", "line 300 0 703 707",
                                             "line 703 707 803 707", "line 803 707 0 0"));
  EXPECT_EQ(editing.Elements()[0].width, 13);
  EXPECT_EQ(editing.Elements()[1].width, 50);
  EXPECT_EQ(editing.kernel().GetParameter(kParamSymbolZoom), 5);
  ExpectAtRest(editing, 47);
}

// The first click is the start and the second just a direction, so 0 0 to 100 0 is not drawn. Each
// later click ends a piece that leaves along the tangent of the one before; the first arc runs
// from 0 0, at 1080 on its circle, to 500 500.
TEST(SymbolEditor, TangentArcsInACopperAreaNeverDoubleBack) {
  SymbolEditing editing(SymbolEditing::kLayout, CopperAreaSymbol(2));
  ASSERT_TRUE(Play(editing, R"(
    pick 47 10; click 0 0; click 100 0
    click 500 500; click 0 1000; click -500 1500; click 0 2000; click 900 2000; click 15000 2010
    key F10)"));
  // The arcs reach 0 2000 heading right, so 900 2000 takes a straight line. The tangent circle to
  // 15000 2010 would need a radius of nearly ten million, 14100 squared over twice 10, so that
  // piece is a line too.
  EXPECT_THAT(Geometry(editing), ElementsAre("arc 0 500 500 1080 360", "arc 0 500 500 0 360",
                                             "arc 0 1500 500 1080 -360", "arc 0 1500 500 720 -360",
                                             "line 0 2000 900 2000", "line 900 2000 15000 2010"));
  EXPECT_THAT(editing.tones(), testing::Contains(kBeep));
}

// The picking click also chooses the end or corner to work on. At 90 0 the line is held by its end
// 100 0; dropped at 500 500, its other end follows to 400 500. In the 34 10 case the arc end 0 500
// is dragged while 500 0 stays, which moves the centre to -500 0 and makes the radius 1000.
TEST(SymbolEditor, MovesStretchesTurnsAndCopies) {
  const auto line = SymbolElement::MakeLine({0, 0}, {100, 0}, kPrint, 0);
  const auto box = SymbolElement::MakeRectangle({100, 0}, {200, 100}, kPrint, 0);
  const auto arc = SymbolElement::MakeArc({{}, 500, 120, 360}, kPrint, 0);
  const auto quarter = SymbolElement::MakeArc({{}, 500, 0, 360}, kPrint, 0);
  const struct {
    SymbolElement element;
    // Positions beyond 16000 are refused. For the click at 15950 the far end would be at 16050, so
    // the line stays where the move before had put it, 50 0 to 150 0. Of five copies in steps of
    // 15 inches the first is kept, since the second would be at 30000.
    std::string script;
    std::vector<std::string> result;
  } cases[] = {
      {line, "pick 30 8; click 90 0; click 500 500", {"line 500 500 400 500"}},
      {line, "pick 30 8; click 90 0; move 500 500; key F10", {"line 0 0 100 0"}},
      {line, "pick 30 8; click 0 0; move 50 0; click 15950 0", {"line 50 0 150 0"}},
      {line, "pick 34 15; click 10 0; click 0 300", {"line 100 0 0 300"}},
      {line, "pick 34 7; click 90 0; click 0 -900", {"line 0 0 0 -100"}},
      {box, "pick 34 15; click 100 90; click 0 500", {"box 300 0 -300 500"}},
      {arc, "pick 34 9; click 0 500", {"arc 0 0 500 360 360"}},
      {arc, "pick 34 11; click 0 500; click 600 800", {"arc 0 0 1000 120 360"}},
      {quarter, "pick 34 10; click 0 500; click -500 1000", {"arc -500 0 1000 0 360"}},
      {quarter, "pick 34 15; click 0 500; click -500 0", {"arc 0 0 500 360 1080"}},
      {line, "pick 30 11; click 50 0; key F10", {"line 0 0 100 0"}},
      {line, "pick 30 11; click 50 0; click 50 0", {}},
      {line,
       R"(pick 17 7; click 90 0; type "4")",
       {"line 0 0 100 0", "line 100 0 100 100", "line 100 100 0 100", "line 0 100 0 0"}},
      {line,
       R"(pick 17 8; click 90 0; type ".05"; type "1")",
       {"line 0 0 100 0", "line 0 -50 100 -50"}},
      {line,
       R"(pick 17 15; click 90 0; type "0"; type "15"; type "5"; expect "Out of"; key Enter)",
       {"line 0 0 100 0", "line 0 15000 100 15000"}},
      {line, R"-(pick 17 13; click 90 0; expect "Set CP(s)")-", {"line 0 0 100 0"}},
      {box,
       R"(move 0 0; key F6; pick 17 13; click 100 50; type "90"; type "1")",
       {"box 100 0 200 100", "line 0 100 -100 100", "line 0 100 0 300", "line 0 300 -100 300",
        "line -100 100 -100 300"}},
  };
  for (const auto& [element, script, result] : cases) {
    SCOPED_TRACE(script);
    SymbolEditing editing;
    editing.Add(element);
    ASSERT_TRUE(Play(editing, "pick 20 13;" + script));
    EXPECT_EQ(Geometry(editing), result);
    // The scripts end in different menus, so the check below takes whichever is shown; menu 57 is
    // ruled out here.
    EXPECT_NE(editing.Menu(), 57);
    ExpectAtRest(editing, editing.Menu());
  }
}

TEST(SymbolEditor, TreatsConductorsAndOutlinesApart) {
  SymbolEditing editing;
  editing.Add(SymbolElement::MakeLine({0, 0}, {500, 0}, kPrint, 0));
  // Its lower edge runs along the printed line, so 200 0 lies on both elements, 200 100 on the
  // rectangle alone and 450 0 on the line alone. The clicks below depend on that.
  editing.Add(SymbolElement::MakeRectangle({100, 0}, {200, 100}, kCopper, 0));
  // A copper rectangle turns by 90 degrees but not by 45, and its copy is still a rectangle,
  // whereas a printed one is copied as four lines. After the refusal the control point is set
  // again before the next try.
  ASSERT_TRUE(Play(editing, R"(
    pick 20 12
    pick 36 9; click 200 0; expect "Outline !!"
    pick 102 4; key F7; click 200 0; key F10; click 200 0; expect "SOLD.LAYER WIDTH="
    pick 29 8; click 200 100; expect "WIDTH=.050\"/1.270mm"
    move 0 0; key F6; pick 14 13; click 200 100; type "45"; type "1"; expect "Only 90"
    move 0 0; key F6; click 200 100; type "90"; type "1"
    pick 36 10; pick 30 12; click 200 100; expect "Conductor !!"; click 450 0)"));
  EXPECT_THAT(Geometry(editing),
              ElementsAre("line 0 0 500 0", "box 100 0 200 100", "box 0 100 -100 200"));
  EXPECT_EQ(editing.Elements()[0].layer, Layer::kSolderPrint);
  EXPECT_EQ(editing.Elements()[2].layer, Layer::kSolder);
}

TEST(SymbolEditor, GivesADrawnTextAnotherSizeUnderItsStyle) {
  SymbolEditing editing;
  editing.Add(SymbolElement::MakeText({100, 100}, "T", kPrint, 1, 0));
  ASSERT_TRUE(Play(editing, "pick 20 13; pick 30 7; pick 27 11; pick 32 11; click 100 100"));
  EXPECT_EQ(editing.Elements()[0].width, 4);
}

// Gives the exit one thing of each kind to deal with: a name text that withstands a confirmed
// deletion, a rectangle without extent that is dropped and reported, pads away from the origin,
// and conductors with and without a pad.
TEST(SymbolEditor, TheExitCleansUpNormalisesAndConnects) {
  SymbolEditing editing;
  SymbolElement name = SymbolElement::MakeText({100, 900}, "COMPNAME", kPrint, 1, 0);
  name.flags = kAttributeText | kOrdinaryElement;
  name.link = kNameTextLink;
  editing.Add(name);
  editing.Add(SymbolElement::MakeRectangle({}, {}, kPrint, 0));
  ASSERT_TRUE(Play(editing, R"(
    pick 20 13; pick 30 11; click 120 920; click 120 920; pick 30 1
    pick 20 11; pick 31 14; click 0 0; click 100 100
    click 0 0; click 100 100; expect "Entry/Pad # 1 same position"; click 500 100; pick 31 1
    pick 20 12; pick 47 13; click 100 100; click 300 100; click 300 300; key F10
    click 700 700; click 800 700; key F10
    pick 6 13; pick 6 7; click 300 200; expect "Connected to PAD # 1"; click 0 0
    pick 36 1; pick 20 1; expect "**RECT"; expect program RAVOTS)"));
  // Pad 1 was set at 100 100, so everything shifts by -100 -100: pad 2 goes from 500 100 to 400 0
  // and the text from 100 900 to 0 800.
  EXPECT_THAT(PadPositions(editing), ElementsAre(Point{0, 0}, Point{400, 0}));
  EXPECT_THAT(Geometry(editing), ElementsAre("COMPNAME 0 800", "line 0 0 200 0",
                                             "line 200 0 200 200", "line 600 600 700 600"));
  const auto elements = editing.Elements();
  EXPECT_EQ(elements[0].flags, kAttributeText);
  // A conductor's link is minus the number of the pad it reaches, if need be through other
  // conductors: the second line touches just the first, which starts on pad 1. The last line
  // reaches no pad and gets a positive group number above kNameTextLink.
  EXPECT_EQ(elements[1].link, -1);
  EXPECT_EQ(elements[2].link, -1);
  EXPECT_GT(elements[3].link, kNameTextLink);
}

TEST(SymbolEditor, InCopperTheNameTextKeepsItsRoleAndArcsConnectByTheirEnds) {
  SymbolEditing editing(SymbolEditing::kLayout, CopperAreaSymbol(1));
  SymbolElement net = SymbolElement::MakeText({-900, -900}, "GND", kCopper, 1, 0);
  net.flags = kAttributeText;
  net.link = kNameTextLink;
  editing.Add(net);
  editing.Add(SymbolElement::MakeArc({{}, 500, 0, 360}, kCopper, 10));
  editing.Add(SymbolElement::MakeLine({0, 500}, {-300, 500}, kCopper, 10));
  ASSERT_TRUE(Play(editing, "pick 6 13; pick 29 8; click -880 -880"));

  const auto elements = editing.Elements();
  // The local record was made before the element had a place in the symbol. With the index filled
  // in, the whole record can be compared, flags and link included.
  net.index = 1;
  EXPECT_EQ(elements[0], net);
  EXPECT_GT(elements[1].link, kNameTextLink);
  EXPECT_EQ(elements[1].link, elements[2].link);
}

TEST(SymbolEditor, ASymbolTooLargeToNormaliseStays) {
  SymbolEditing editing;
  // Bringing this pad to 0 would put the other one at 18000, past the limit of 16000, so neither
  // may move.
  editing.kernel().AddSymbolPad(editing.symbol, {-9000, 0}, kSizes);
  editing.kernel().AddSymbolPad(editing.symbol, {9000, 0}, kSizes);
  ASSERT_TRUE(Play(editing, R"(pick 20 1; expect "Too large to normalize")"));
  EXPECT_THAT(PadPositions(editing), ElementsAre(Point{-9000, 0}, Point{9000, 0}));
}

TEST(SymbolEditor, TypedPadsTheirDataAndTheirCopies) {
  SymbolEditing editing;
  ASSERT_TRUE(Play(editing, R"(
    pick 20 11; pick 31 11
    type ",5"; expect "Invalid"; key Enter; type "5"; expect "Invalid"; key Enter
    type "1.5,2"; type "70,0"; expect "Out of Range"; key Enter
    pick 31 10; click 1500 2000
    pick 23 12; click 1500 2000
    pick 10 5; type ".3"; expect "Out of range !!!"; type ".04"
    pick 10 18; pick 10 14; type "2.54"; expect "2.540rnd"; pick 10 3; type "9"; pick 10 1
    pick 23 10; click 1500 2000; click 0 0; pick 62 13; expect "SQUARE"; pick 62 1
    move 0 0; key F6; pick 19 12; click 1500 2000; type "90"; type "1"
    pick 19 14; click 1500 2000; type ".1"; type "0"; type "1")"));
  // Turning 1500 2000 by 90 degrees about the control point 0 0 gives -2000 1500; the step of .1
  // inch gives 1600 2000.
  EXPECT_THAT(PadPositions(editing),
              ElementsAre(Point{1500, 2000}, Point{-2000, 1500}, Point{1600, 2000}));
  for (const PadRecord& pad : editing.Pads()) {
    EXPECT_EQ(pad.sizes, (PadSizes{100, 75, 62, 75, 62, 40, 1}));
    EXPECT_EQ(pad.shape, kSquareComponentLayer);
  }
  ExpectAtRest(editing, 19);
}

TEST(SymbolEditor, RenumbersAllPadsOrNone) {
  SymbolEditing editing;
  // Sizes and shape are built from the number, so a renumbering that left a pad's data behind with
  // its old number would show.
  for (const int number : {1, 2, 3}) {
    editing.kernel().AddSymbolPad(editing.symbol, {100 * number, 0},
                                  {number, 2, 3, 4, 5, 6, number});
    editing.kernel().SetPadShape(editing.symbol, number, SetBits(1 << number));
  }
  editing.Add(SymbolElement::MakeLine({300, 0}, {300, 200}, kCopper, 10));
  const std::vector<PadRecord> before = editing.Pads();

  ASSERT_TRUE(Play(editing, R"(
    pick 20 11; pick 31 12; click 300 0; click 100 0; key F10; expect "CANCELED")"));
  EXPECT_EQ(editing.Pads(), before);

  ASSERT_TRUE(Play(editing, R"(
    pick 31 12; click 300 0; click 300 0; click 100 0; click 200 0; expect "Renumbering Executed")"));
  // The clicks went to 300, 100 and 200, so old pad 3 becomes 1, old 1 becomes 2 and old 2 becomes
  // 3. The second click at 300 0 counts for nothing, as that pad already has its new number.
  std::vector<PadRecord> expected = {before[2], before[0], before[1]};
  for (const int number : {1, 2, 3}) expected[number - 1].number = number;
  EXPECT_EQ(editing.Pads(), expected);
  EXPECT_EQ(editing.Elements()[0].link, -1);
  EXPECT_FALSE(editing.kernel().FindSymbol("@SRC") || editing.kernel().FindSymbol("@TRG"));
  ExpectAtRest(editing, 31);
}

TEST(SymbolEditor, OnTheSchematicSideNamesTravelWithTheirEntries) {
  SymbolEditing editing(SymbolEditing::kSchematic);
  ASSERT_TRUE(Play(editing, R"(
    pick 20 11; pick 31 11; type "1,0"; type "/"
    pick 31 6; click 500 0; key F9; click 450 -30
    pick 31 7; click 500 0; move 900 900; key F10)"));
  EXPECT_EQ(editing.Pads()[0].at, (Point{500, 0}));
  EXPECT_EQ(editing.Pads()[0].Name(), (EntryName{{450, -30}, 1}));

  ASSERT_TRUE(Play(editing, R"(
    click 500 0; click 600 100; pick 31 1
    pick 20 13; pick 25 4; pick 42 14; click 0 0; click 200 0; key F10
    pick 27 7; click 100 0; expect "Draw Style - 2"
    pick 30 1; pick 20 1)"));
  // The name moves by 100 100 with its entry, from 450 -30 to 550 70; the exit then takes off the
  // entry's position 600 100, leaving -50 -30.
  EXPECT_EQ(editing.Pads()[0].Name(), (EntryName{{-50, -30}, 1}));
}

TEST(SymbolEditor, ADirectEditFitsItsMenusAndReturnsUnnormalised) {
  const struct {
    SymbolId symbol;
    int menu;
    std::string caption;
  } cases[] = {{kAirgapMaskSymbol, 36, ""},
               {CopperAreaSymbol(1), 36, "OUTLINES"},
               {kDimensionSymbol, 30, "DIMENSIONS"},
               {SymbolId(-32001), 30, "PAGENOTES:"}};
  for (const auto& [symbol, menu, caption] : cases) {
    SymbolEditing editing(SymbolEditing::kLayout, symbol);
    // Placed off the origin, because a normalising return would bring it to 0 0.
    editing.kernel().AddSymbolPad(symbol, {100, 100}, kSizes);
    ASSERT_TRUE(editing.Play("expect program SIRMAK"));
    EXPECT_EQ(editing.Menu(), menu);
    EXPECT_EQ(editing.kernel().GetCaption({menu, 10}), caption);

    editing.kernel().SetParameter(kParamSymbolEditCaller, 1);
    ASSERT_TRUE(Play(editing, R"(pick "Back"; expect program VINDAROS)"));
    EXPECT_EQ(editing.kernel().GetParameter(kParamSymbolEditReturn), 0);
    EXPECT_THAT(PadPositions(editing), ElementsAre(Point{100, 100}));
  }
}

TEST(SymbolEditor, PrintsAHardCopyOrSaysWhyNot) {
  SymbolEditing editing;
  editing.Add(SymbolElement::MakeCircle({}, 500, kPrint, 0));
  ASSERT_TRUE(editing.Play("pick 20 6"));
  EXPECT_THAT(editing.PrinterBytes(), HasSubstr("LAYOUT  LIBRARY SYMBOL: <PART    >     TM:"));

  // The message derives the file name from this setting, so the wrong name must appear in it.
  editing.kernel().SetSystemString(SystemString::kPrinterDriver, "NONE");
  EXPECT_TRUE(Play(editing, R"(pick 20 6; expect "Driver:NONE.BIN not found"; key Enter)"));
}

}  // namespace
}  // namespace etchwork
