// JALOTS, from its menus.

#include <sstream>
#include <string>

#include "library/symbol_editing.h"
#include "support/disk_limit.h"

namespace etchwork {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The tests play the group commands for saving, loading, placing, moving, turning, repeating and
// deleting on a small prepared symbol. A group is a pad with the elements connected to it, and an
// element's negative link gives the number of that pad. ShapeEditing builds the symbol, and
// Geometry, PadPositions and Links then show where everything lies and what belongs together.
constexpr PadSizes kSizes{60, 70, 61, 71, 50, 40, 1};
constexpr char kLoadFan[] = R"(pick 13 15; field "FAN"; field "YES";)";
// Does not answer the question about overwriting, so a test that saves a second time adds pick 15
// 2.
constexpr char kSaveFan[] = R"(pick 18 8; click 150 100; click 0 0; type "FAN";)";

// A square pad at (100, 100) with a line, perhaps a rectangle at its end, and a loose line.
class ShapeEditing : public SymbolEditing {
 public:
  explicit ShapeEditing(bool with_rectangle = true) {
    kernel().AddSymbolPad(symbol, {100, 100}, kSizes);
    kernel().SetPadShape(symbol, 1, SetBits(kSquareSolderLayer));
    // The line starts on the pad and ends at (400, 100), on the left edge of the rectangle, which
    // spans y from 80 to 120. That contact makes the three one group.
    Add(SymbolElement::MakeLine({100, 100}, {400, 100}, Layer::kComponent, 12));
    Add(SymbolElement::MakeLine({0, -900}, {90, -900}, Layer::kComponent, 12));
    if (with_rectangle)
      Add(SymbolElement::MakeRectangle({400, 80}, {100, 40}, Layer::kComponent, 0));
    EXPECT_TRUE(Play("pick 20 10"));
  }

  std::vector<int> Links() {
    std::vector<int> links;
    // Links that name no pad are all reduced to 0, as the tests care only about membership.
    for (const SymbolElement& element : Elements()) links.push_back(std::min(element.link, 0));
    return links;
  }

  std::size_t SymbolCount() { return kernel().Symbols().ToVector().size(); }
};

TEST(Shapes, SavesAGroupAndPlacesItTurned) {
  ShapeEditing shapes;
  // NINECHARS is one letter too long and ..\X has a path in it, so both are refused and the prompt
  // stays open for FAN.
  ASSERT_TRUE(Play(shapes, std::string(R"(
      pick 13 10; click 0 0; expect "No selected P/C Shape"
      pick 18 8; click 50 -900; click 0 0; expect "can't SAVE"
      click 150 100; expect "Connected to PAD # 1"; click 0 0
      type "NINECHARS"; type "..\\X"; type "FAN"; expect "Saved O.K.";)") +
                               kSaveFan + "expect \"Overwrite\"; pick 15 2;" + kLoadFan + R"(
      expect "selected O.K."
      pick 13 10; click 0 0; move 500 500; key F10
      click 0 0; key F9; click 2000 1000; expect "Placed O.K.")"));

  // F9 turns the shape a quarter to the left, so the offset (300, 0) of the line's end becomes (0,
  // 300). The box keeps its direction in the sign of its size: 100 by 40 becomes -40 by 100.
  EXPECT_THAT(Geometry(shapes),
              ElementsAre("line 100 100 400 100", "line 0 -900 90 -900", "box 400 80 100 40",
                          "line 2000 1000 2000 1300", "box 2020 1300 -40 100"));
  EXPECT_THAT(shapes.Links(), ElementsAre(-1, 0, -1, -2, -2));
  EXPECT_EQ(shapes.Pads().at(1), (PadRecord{2, {2000, 1000}, kSizes, kSquareSolderLayer}));
  // Neither a symbol nor a component may remain from the placing.
  EXPECT_EQ(shapes.SymbolCount(), 1);
  EXPECT_EQ(shapes.kernel().CountComponents().count, 0);
  EXPECT_FALSE(shapes.Exists("C:\\X.SHP"));
  ExpectAtRest(shapes, 13);
  EXPECT_TRUE(Play(shapes, "pick 13 1; expect program SIRMAK"));
}

TEST(Shapes, MissAThinRectangleNearItsMiddleLine) {
  ShapeEditing shapes(false);
  shapes.Add(SymbolElement::MakeRectangle({1000, 500}, {400, 20}, Layer::kComponent, 0));
  // The rectangle spans y from 500 to 520. A click at 510, halfway, misses it, while 516 is near
  // enough to the upper edge.
  ASSERT_TRUE(Play(shapes, "pick 18 10; click 1200 510; click 0 0"));
  EXPECT_THAT(shapes.Elements(), SizeIs(3));
  ASSERT_TRUE(Play(shapes, R"(pick 18 10; click 1200 516; expect "<HIT>Delete"; click 0 0)"));
  EXPECT_THAT(shapes.Elements(), SizeIs(2));
}

TEST(Shapes, APlacementEndsWithARedrawAlsoWhenItFails) {
  ShapeEditing shapes;
  ASSERT_TRUE(Play(shapes, std::string(kSaveFan) + kLoadFan));
  const auto numbers = [&] {
    return std::ranges::count_if(shapes.Shapes(),
                                 [](const host::Shape& shape) { return !shape.text.empty(); });
  };
  // Counted before pick 13 7, so an equal count afterwards means that the placement ended with a
  // fresh drawing.
  const auto unnumbered = numbers();
  const auto place = [&](const char* outcome) {
    ASSERT_TRUE(Play(shapes, std::string("pick 13 7; pick 13 10; click 0 0; click 2000 1000; "
                                         "expect \"") +
                                 outcome + "\""));
    EXPECT_EQ(numbers(), unnumbered) << outcome;
  };
  place("Placed O.K.");
  // Room for the pad but not for the line after it, so the placing fails halfway.
  shapes.LeaveRoomFor(1);
  place("Library full");
  EXPECT_EQ(shapes.Pads().size(), 3U);  // The last pad stays where its line found no room.
  EXPECT_EQ(shapes.kernel().CountComponents().count, 0);
}

TEST(Shapes, AFailedLoadOrSaveLeavesNothingBehind) {
  ShapeEditing shapes;
  ASSERT_TRUE(Play(shapes, kSaveFan));
  const std::string file = shapes.Read("C:\\LIB\\FAN.SHP");
  {
    const DiskLimit no_room(0);
    ASSERT_TRUE(Play(shapes, kSaveFan + std::string(R"(pick 15 2; expect "DISK ERROR")")));
  }
  // A failed overwrite must leave the earlier file as it was, byte for byte.
  EXPECT_EQ(shapes.Read("C:\\LIB\\FAN.SHP"), file);

  const auto load = [&](const std::string& contents) {
    shapes.Write("C:\\LIB\\FAN.SHP", contents);
    // An ASSERT can't be used here, because it returns without a value and this lambda gives back
    // a string.
    EXPECT_TRUE(Play(shapes, kLoadFan));
    return shapes.MessageLine();
  };
  EXPECT_EQ(load("MARK74\r\n"), "INCORRECT FILE FORMAT");
  EXPECT_EQ(load(file.substr(0, 50)), "FILE READ ERROR");
  shapes.LeaveRoomFor(6);
  EXPECT_EQ(load(file), "Library full");
  EXPECT_EQ(shapes.kernel().GetCaption({13, 14}), "sh:");

  shapes.LeaveRoomFor(3);
  EXPECT_EQ(load(file), "LOCAL LIBRARY FULL");
  // Saving needs room in the library as well as on the disk, and must clear away FAN when it gets
  // none.
  ASSERT_TRUE(Play(shapes, kSaveFan + std::string(R"(pick 15 2; expect "Library full")")));
  EXPECT_FALSE(shapes.kernel().FindSymbol("FAN"));
  EXPECT_THAT(shapes.Elements(), SizeIs(3));
}

TEST(Shapes, MovesAndTurnsAGroupAsOne) {
  const struct {
    std::string script;
    Point pad;
    // The group hangs on the line's end nearer to the click. A click at (350, 100) takes hold of
    // (400, 100), so moving to (1400, 600) shifts everything by (1000, 500).
    std::string line;
    // Turns go round that same end. With F8 the pad, 300 to its left, comes to lie 300 above it at
    // (400, 400), and the box gets a negative height.
    std::string box;
  } cases[] = {
      {"pick 18 14; click 350 100; click 1400 600",
       {1100, 600},
       "1100 600 1400 600",
       "1400 580 100 40"},
      {"pick 18 14; click 350 100; move 1400 600; click 15950 0",
       {1100, 600},
       "1100 600 1400 600",
       "1400 580 100 40"},
      {"pick 18 14; click 350 100; move 1400 600; key F10",
       {100, 100},
       "100 100 400 100",
       "400 80 100 40"},
      {"pick 18 13; click 350 100; key F8; click 0 0",
       {400, 400},
       "400 400 400 100",
       "380 100 40 -100"},
      {"pick 18 13; click 350 100; key F9; key F8; click 0 0",
       {100, 100},
       "100 100 400 100",
       "400 80 100 40"},
      {R"(move 15000 9000; key F6; pick 18 13; click 350 100; key F9; expect "Out of Range"
          key Enter; click 0 0)",
       {100, 100},
       "100 100 400 100",
       "400 80 100 40"},
  };
  for (const auto& [script, pad, line, box] : cases) {
    // Names the script in a failure message, as all cases share the checks below.
    SCOPED_TRACE(script);
    ShapeEditing shapes;
    ASSERT_TRUE(Play(shapes, script));
    EXPECT_THAT(Geometry(shapes), ElementsAre("line " + line, "line 0 -900 90 -900", "box " + box));
    EXPECT_THAT(PadPositions(shapes), ElementsAre(pad));
    ExpectAtRest(shapes, 18);
  }
}

TEST(Shapes, RepeatsAndDeletesGroups) {
  ShapeEditing shapes(/*with_rectangle=*/false);
  // The count includes the original, so 3 adds two copies, 1000 apart. Round the origin, steps of
  // -150 degrees take (100, 100) to (-37, -137) and (-37, 137). Nine are asked for, but a third
  // step would pass the full circle.
  ASSERT_TRUE(Play(shapes, R"(
      pick 18 12; click 150 100; type ""; type ""; type "3"; click 0 0
      click 150 100; type "70"; type "1"; type ""; type "2"; click 0 0
      move 0 0; key F6; pick 18 11; click 150 100; type "400"; type "-150"; type "9"; click 0 0)"));
  EXPECT_THAT(PadPositions(shapes), ElementsAre(Point{100, 100}, Point{1100, 100}, Point{2100, 100},
                                                Point{-37, -137}, Point{-37, 137}));
  EXPECT_THAT(shapes.Links(), ElementsAre(-1, 0, -2, -3, -4, -5));

  ASSERT_TRUE(Play(shapes, R"(
      pick 18 10; click 150 100; key F10; click 1150 100; click 0 0
      pick 6 7; click 2150 100; expect "Connected to PAD # 2"; click 0 0)"));
  // Deleting pad 2 moves the later pads down by one, and their links must follow. The group at x =
  // 2100 thus answers as pad 2.
  EXPECT_THAT(shapes.Links(), ElementsAre(-1, 0, -2, -3, -4));
  ExpectAtRest(shapes, 6);
}

// The symbol file that the library saves afterwards still holds the pad, re-origined on it.
TEST(Shapes, DeletingTheGroupOfTheOnlyPadKeepsThePad) {
  ShapeEditing shapes(/*with_rectangle=*/false);
  ASSERT_TRUE(Play(shapes, R"(
      pick 18 10; click 150 100; click 0 0; pick 13 1; expect program SIRMAK
      pick 20 1; expect program RAVOTS; pick 3 13; type "PART"; key Enter; expect program RAVOTS)"));
  std::vector<std::string> records;
  std::istringstream lines(shapes.Read("C:\\LIB\\PART.LAY"));
  for (std::string line; std::getline(lines, line, '\n');) records.push_back(line);
  // All positions are relative to the pad at (100, 100), so the loose line from (0, -900) is saved
  // as starting at (-100, -1000). The returns remain because the lines are split at the newline
  // alone.
  EXPECT_THAT(records, ElementsAre("MARK75\r", "N PART\r", "P 0 0 60 70 61 71 50 40 1 16\r",
                                   "E 3 -100 -1000 -10 -1000 0 2 12 0 1 1\r", "END\r"));
}

TEST(Shapes, ChangesTheLibraryDirectory) {
  ShapeEditing shapes;
  ASSERT_TRUE(Play(shapes, R"(pick 13 13; type "C:\\DATA";)" + std::string(kSaveFan)));
  EXPECT_TRUE(shapes.Exists("C:\\DATA\\FAN.SHP"));
  ASSERT_TRUE(Play(shapes, "pick 13 11"));
  EXPECT_EQ(shapes.kernel().GetCaption({13, 12}), "C:\\LIB\\");
}

}  // namespace
}  // namespace etchwork
