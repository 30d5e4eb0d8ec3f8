// GOSTEN, from its menus.

#include <string>

#include "library/symbol_editing.h"

namespace etchwork {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

constexpr Layer kPrint = Layer::kComponentPrint;
constexpr Layer kCopper = Layer::kComponent;
// The sixth and seventh values are the ones that the pad test changes; the others must come
// through as they are.
constexpr PadSizes kSizes{60, 70, 61, 71, 50, 40, 1};

// From the symbol editor's main menu to the three kinds of block.
constexpr char kToOutlines[] = "pick 20 4; pick 50 13;";
constexpr char kToConductors[] = "pick 20 4; pick 50 12;";
constexpr char kToPads[] = "pick 20 4; pick 50 11;";

// Picks the tool, and closes a box from (0, 0) to (1000, 400).
std::string Boxed(const std::string& tool) {
  // The tool then holds the box by its middle, (500, 200). A later click there turns or mirrors in
  // place, and any other click moves by the difference.
  return "pick " + tool + "; click 0 0; click 1000 400;";
}

// The line starts inside the usual box and ends at x = 1100, outside it, and is still taken along.
// Tests rely on the order: the text is element 3.
void AddOneOfEachKind(SymbolEditing& editing) {
  editing.Add(SymbolElement::MakeLine({800, 100}, {1100, 100}, kPrint, 0));
  editing.Add(SymbolElement::MakeRectangle({100, 100}, {200, 100}, kPrint, 0));
  editing.Add(SymbolElement::MakeArc({{500, 200}, 100, 120, 240}, kPrint, 0));
  editing.Add(SymbolElement::MakeText({600, 300}, "T", kPrint, 2, 3));
}

TEST(Blocks, RelocatesWhatIsInTheBox) {
  // In the turn, the line's start (800, 100) lies (300, -100) from the middle, becomes (100, 300)
  // and lands on (600, 500). The arc's start grows by 360 quarter degrees, from 120 to 480. In the
  // F8 case "x" and "40" are refused as scales and 2 is taken, so the same point, flipped to (300,
  // 100), doubles to (600, 200) and lands on (1100, 400). F10 gives the move up.
  const struct {
    std::string script;
    std::vector<std::string> moved;
  } cases[] = {
      {R"(move 600 150; expect "dX=.1000  dY=-.0500"; click 600 150)",
       {"line 900 50 1200 50", "box 200 50 200 100", "arc 600 150 100 120 240", "T 700 250"}},
      {R"(key F9; expect "Rot. 90deg"; click 500 200)",
       {"line 600 500 600 800", "box 600 -200 -100 200", "arc 500 200 100 480 240", "T 400 300"}},
      {"key F7; click 500 200",
       {"line 200 100 -100 100", "box 900 100 -200 100", "arc 500 200 100 600 -240", "T 400 300"}},
      {R"(key F8; key F6; type "x"; type "40"; key F6; type "2"; click 500 200)",
       {"line 1100 400 1700 400", "box -300 400 400 -200", "arc 500 200 200 1320 -240", "T 700 0"}},
      // The box stops at the edge, and the line that sticks out of it stays behind.
      {"click 20000 200",
       {"line 800 100 1100 100", "box 15100 100 200 100", "arc 15500 200 100 120 240",
        "T 15600 300"}},
      {"move 5 5; key F10",
       {"line 800 100 1100 100", "box 100 100 200 100", "arc 500 200 100 120 240", "T 600 300"}},
  };
  // Taken by value, because the lines that stay put are added to `moved` below.
  for (auto [script, moved] : cases) {
    SCOPED_TRACE(script);
    SymbolEditing editing;
    AddOneOfEachKind(editing);
    // Three things must stay: the name, which is an attribute although it lies in the box; the
    // circle, which reaches into the box but has its centre outside; and the conductor, which this
    // menu does not handle.
    SymbolElement name = SymbolElement::MakeText({50, 50}, "COMPNAME", kPrint, 1, 0);
    name.flags = kAttributeText;
    editing.Add(name);
    editing.Add(SymbolElement::MakeCircle({500, 600}, 300, kPrint, 0));
    editing.Add(SymbolElement::MakeLine({0, 0}, {90, 0}, kCopper, 12));
    moved.insert(moved.end(), {"COMPNAME 50 50", "circle 500 600 300", "line 0 0 90 0"});

    ASSERT_TRUE(Play(editing, kToOutlines + Boxed("51 14") + script));
    EXPECT_EQ(Geometry(editing), moved);
    // The quarter turn takes rotation 3 round to 0; mirroring and scaling leave it at 3.
    EXPECT_EQ(editing.Elements()[3].rotation, script.starts_with("key F9") ? 0 : 3);
    ExpectAtRest(editing, 51);
  }
}

TEST(Blocks, CopiesByControlPointsAndInRows) {
  SymbolEditing editing;
  editing.Add(SymbolElement::MakeLine({100, 100}, {300, 100}, kCopper, 12));
  // The first copy carries control point (100, 100) to (7, 2003) with a quarter turn, so the far
  // end, 200 to the right, lands 200 above. Of the five copies 7000 apart only two fit on the
  // plane. The distance 65.636 is 65636 units, which would wrap to a harmless-looking 100 in 16
  // bits, and gives no copy.
  ASSERT_TRUE(Play(editing, "pick 20 12; pick 36 6; move 100 100; key F6; move 7 2003; key F6;" +
                                Boxed("56 13") + "key F9; click 0 0;" + Boxed("56 11") +
                                R"(click 0 0; type "7"; type "0"; type "5";)" + Boxed("56 11") +
                                R"(click 0 0; type "0"; type "65.636"; type "5")"));
  EXPECT_THAT(Geometry(editing), ElementsAre("line 100 100 300 100", "line 7 2003 7 2203",
                                             "line 7100 100 7300 100", "line 14100 100 14300 100"));

  // Three copies are asked for with room for one: that one is placed and kept, and the message
  // tells of the rest.
  editing.LeaveRoomFor(1);
  ASSERT_TRUE(Play(editing, Boxed("56 11") + R"(click 0 0; type "0"; type "1"; type "3")"));
  EXPECT_EQ(editing.MessageLine(), "Library full");
  EXPECT_THAT(editing.Elements(), SizeIs(5));
  ExpectAtRest(editing, 56);
  ASSERT_TRUE(Play(editing, "pick 56 1; expect program SIRMAK"));
  EXPECT_EQ(editing.Menu(), 36);
}

TEST(Blocks, ChangesStylesButNotTheSizeOfATextOnEitherSide) {
  SymbolEditing layout;
  layout.Add(SymbolElement::MakeLine({100, 100}, {300, 100}, kCopper, 12));
  layout.Add(SymbolElement::MakeText({100, 100}, "T", kCopper, 2, 0));
  layout.Add(SymbolElement::MakeCircle({100, 100}, 50, kPrint, 0));
  // The boxes take in both the line and the text, but each step changes only what it applies to.
  ASSERT_TRUE(Play(layout, kToConductors + Boxed("29 8") + "click 0 0;" + Boxed("102 4") +
                               "click 0 0;" + Boxed("27 7") + R"(click 0 0
      expect "WIDTH=.050\"/1.270mm"; click 0 0; click 0 0; pick 56 1; pick 50 13;)" +
                               Boxed("51 12") + "click 0 0"));
  EXPECT_EQ(layout.Elements()[0].width, 50);
  EXPECT_EQ(layout.Elements()[0].layer, Layer::kSolder);
  // A text keeps its size in `width`, so setting a line width of 50 must pass it by.
  EXPECT_EQ(layout.Elements()[1].width, 2);
  EXPECT_EQ(layout.Elements()[2].layer, Layer::kSolderPrint);
  // The text sizes under Style are the symbol editor's; here a click with one changes nothing.
  ASSERT_TRUE(Play(layout, "pick 32 8; click 100 100"));
  EXPECT_EQ(layout.Elements()[1].width, 2);

  SymbolEditing schematic(SymbolEditing::kSchematic);
  AddOneOfEachKind(schematic);
  ASSERT_TRUE(
      Play(schematic, kToOutlines + Boxed("29 5") + "click 0 0;" + Boxed("104 12") + "click 0 0"));
  for (const SymbolElement& element : schematic.Elements()) {
    // All four elements were in both boxes, yet the drawn ones end with width 3 on layer 0, and
    // the text keeps size 2 and ends on layer 5.
    EXPECT_EQ(element.width, element.text.empty() ? 3 : 2);
    EXPECT_EQ(LayerNumber(element.layer), element.text.empty() ? 0 : 5);
  }
}

TEST(Blocks, FillsABoundaryAndDeletesTheFillAlone) {
  SymbolEditing editing;
  editing.Add(SymbolElement::MakeRectangle({0, 0}, {1000, 1000}, kPrint, 0));
  editing.Add(SymbolElement::MakeCircle({500, 500}, 200, kPrint, 0));
  const std::string box = "click -100 -100; click 1100 1100;";
  const std::string set_up = "pick 51 10;" + box + "click 0 0; key F7; key F8;";

  // A cancelled set-up must not spoil the next.
  ASSERT_TRUE(Play(editing, kToOutlines + set_up + "key F10; key F9;" + set_up + R"(
      expect "Start FILL"; key F9; expect "(def.=.1000) - "; type "17"; type ".1"; type "0")"));
  const std::vector<SymbolElement> elements = editing.Elements();
  ASSERT_THAT(elements, SizeIs(11));
  // The fill follows the rectangle and circle, at index 2 onwards. Lines on y = 0 and y = 1000
  // would lie on the boundary, which leaves nine. They run the full width, so the circle is no
  // part of the boundary.
  for (int line = 1; line <= 9; ++line) {
    EXPECT_EQ(elements[line + 1].at, (Point{0, 100 * line}));
    EXPECT_EQ(elements[line + 1].to, (Point{1000, 100 * line}));
    EXPECT_TRUE(elements[line + 1].Matches(kFillElement));
  }
  ExpectAtRest(editing, 51);

  // The first answer declines and nothing goes. The second time F3 narrows the deletion to the
  // fill, so the boundary survives although it is in the box.
  ASSERT_TRUE(Play(editing, "pick 51 6;" + box + "click 0 0; pick 15 1"));
  EXPECT_THAT(editing.Elements(), SizeIs(11));
  ASSERT_TRUE(Play(editing, box + R"(key F3; expect "only FILL"; click 0 0; pick 15 2)"));
  EXPECT_THAT(editing.Elements(), SizeIs(2));
  ExpectAtRest(editing, 51);

  // Density 0 would give 124 lines.
  ASSERT_TRUE(Play(editing, set_up + R"(key F9; type "0"; interrupt F10 60; type "90")"));
  EXPECT_THAT(editing.Elements().size(), testing::AllOf(testing::Gt(3), testing::Lt(60)));
  // A typed 0 becomes a distance of 8, so the first upright line stands at x = 8, and 1000 / 8
  // leaves 124 inside.
  EXPECT_EQ(Geometry(editing).at(2), "line 8 0 8 1000");

  editing.LeaveRoomFor(2);
  // Empty answers take the defaults, which need more lines than the two there is room for.
  ASSERT_TRUE(Play(editing, set_up + R"(key F9; type ""; type "")"));
  EXPECT_EQ(editing.MessageLine(), "Library full");
}

TEST(Blocks, CopiesChangesAndDeletesPads) {
  SymbolEditing editing;
  // Typed sizes are read as inches, so .030 means 30.
  editing.kernel().SetParameter(kParamInchUnits, 1);
  editing.kernel().AddSymbolPad(editing.symbol, {100, 100}, kSizes);
  editing.kernel().AddSymbolPad(editing.symbol, {300, 100}, kSizes);
  // The order matters: the shape is changed before the copy, so all four pads are square, while
  // the sizes change after it and in the first box only, so the copies keep the old ones.
  ASSERT_TRUE(Play(editing, kToPads + Boxed("12 7") + R"(click 0 0; type "X"; type "S";)" +
                                Boxed("52 10") + "key F7; click 500 1200;" + Boxed("12 11") +
                                R"(click 0 0; type ".300"; type ".030";)" + Boxed("12 10") +
                                R"(click 0 0; type "9")"));
  // Mirrored about x = 500, pad 2 at 300 goes to 700 and pad 1 at 100 goes to 900. The copy of pad
  // 2 comes first in the list.
  EXPECT_THAT(PadPositions(editing),
              ElementsAre(Point{100, 100}, Point{300, 100}, Point{700, 1100}, Point{900, 1100}));
  EXPECT_THAT(editing.Pads(), Each(Field(&PadRecord::shape, kSquareComponentLayer)));
  // .300 is not taken and .030 is; the 9 ends up as 7.
  EXPECT_EQ(editing.Pads()[1].sizes, (PadSizes{60, 70, 61, 71, 50, 30, 7}));
  EXPECT_EQ(editing.Pads()[2].sizes, kSizes);

  ASSERT_TRUE(Play(editing, "pick 52 6; click 0 0; click 2000 2000; click 0 0"));
  // Pad 1 is in the box with the others and is still kept.
  EXPECT_THAT(PadPositions(editing), ElementsAre(Point{100, 100}));
  ExpectAtRest(editing, 52);
}

TEST(Blocks, SchematicNamesTravelWithTheirEntries) {
  SymbolEditing editing(SymbolEditing::kSchematic);
  editing.kernel().AddSymbolEntry(editing.symbol, {500, 200}, {{520, 210}, 3});
  // The entry sits at the middle of the box, so it lands on the click itself. Its name, (20, 10)
  // away, turns to (-10, 20), and rotation 3 goes round to 0. In a schematic symbol a typed
  // distance of 1 is 500 units, not 1000.
  ASSERT_TRUE(Play(editing, kToPads + Boxed("52 11") + "key F9; click 600 200;" + Boxed("52 8") +
                                R"(click 0 0; type "1"; type "0"; type "1")"));
  ASSERT_THAT(PadPositions(editing), ElementsAre(Point{600, 200}, Point{1100, 200}));
  EXPECT_EQ(editing.Pads()[0].Name(), (EntryName{{590, 220}, 0}));
  EXPECT_EQ(editing.Pads()[1].Name(), (EntryName{{1090, 220}, 0}));
}

TEST(Blocks, LoadsTextsAsTheKeywordsSay) {
  // @X shifts the start, here by 1000; each text then goes one line further on, 100 for size 1 and
  // 220 for size 3, downwards or, after @R,1, to the right. A blank entry is skipped and nothing
  // after @E is read. A value that @S, @R or @U cannot use is placed as a text instead. Without @E
  // the texts stay, and only the message differs.
  const struct {
    std::string file;
    std::vector<std::string> texts;  // Each with its position, layer, size and rotation.
    std::string message = "End of Text Input File";
  } cases[] = {
      {"@X\r\n1\r\nA,B\r\n \r\n@E\r\nC", {"A 1100 0 0 1 0", "B 1100 -100 0 1 0"}},
      {"@S,3,Hello,@R,1,World,!,@E",
       {"Hello 100 0 0 3 0", "World 100 -220 0 3 1", "! 320 -220 0 3 1"}},
      {"@S,9,@R,4,@U,cm,@E", {"9 100 0 0 1 0", "4 100 -100 0 1 0", "cm 100 -200 0 1 0"}},
      {"@B,@U,M,@Y,25.4,@L,15,A,@C,@L,3,B,@E", {"A 0 1000 15 1 0", "B 0 1800 0 1 0"}},
      {"@X,70,A,@X,16,B,@E", {"A 100 0 0 1 0", "B 0 -100 0 1 0"}},
      {"A", {"A 100 0 0 1 0"}, "@E not found reading NONAME.TXT"},
  };
  for (const auto& [file, texts, message] : cases) {
    SCOPED_TRACE(file);
    SymbolEditing editing;
    editing.Write("C:\\NONAME.TXT", file);
    // No file is chosen, so the default name is read. The click at 102 starts the texts at 100.
    ASSERT_TRUE(Play(editing, std::string(kToOutlines) + "pick 92 14; click 102 0"));
    std::vector<std::string> placed = Geometry(editing);
    // Walks the lines and the elements in step, which needs one line for each element in the same
    // order.
    for (auto line = placed.begin(); const SymbolElement& text : editing.Elements()) {
      for (const int number : {LayerNumber(text.layer), text.width, text.rotation}) {
        *line += " " + std::to_string(number);
      }
      ++line;
    }
    EXPECT_EQ(placed, texts);
    EXPECT_EQ(editing.MessageLine(), message);
  }
}

TEST(Blocks, ChoosesATextFileAndPlacesItsTextsOneByOne) {
  SymbolEditing editing;
  editing.Write("C:\\DATA\\NOTES.LST", "A,B,@E");
  // Giving up B with F10 still uses it up, so the next click meets the end of the file. Only after
  // the rewind does placing start again with A.
  ASSERT_TRUE(Play(editing, kToOutlines + std::string(R"(
      pick 92 9; click 0 0; expect "File: NONAME.TXT not found"
      pick 92 3; type "C:\\DATA"
      pick 92 5; type "LST"; type "./X"; type ".LST"
      pick 92 7; field "NOTES"; field "YES"
      click 0 0; key F9; click 200 300
      pick 92 7; expect "Rewind: C:\\DATA\\NOTES.LST first"
      click 0 0; key F10
      click 0 0; expect "End of Text Input File"
      click 0 0; expect "Rewind C:\\DATA\\NOTES.LST file"
      pick 92 12; pick 92 9; click 0 0; click 50 50)")));
  // Both are A: the first was turned by F9, the second comes from after the rewind.
  ASSERT_THAT(Geometry(editing), ElementsAre("A 200 300", "A 50 50"));
  EXPECT_EQ(editing.Elements()[0].rotation, 1);
  EXPECT_THAT(editing.Elements(), Each(Field(&SymbolElement::flags, kBodyElements)));
  ExpectAtRest(editing, 92);
}

}  // namespace
}  // namespace etchwork
