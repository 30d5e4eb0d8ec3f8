// XOLMAR, from its menus. Its files are read by an independent reader, ezdxf.

#include <regex>
#include <sstream>
#include <string>

#include "support/board_maker.h"
#include "support/gerber_reader.h"
#include "support/journey.h"
#include "support/run_tool.h"

namespace etchwork {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Prints the centre, in mils, of each shape that the components have on the given layer.
constexpr char kListShapes[] = R"(
import sys, ezdxf
from ezdxf.math import Vec3
drawing = ezdxf.readfile(sys.argv[1])
assert not drawing.audit().errors
for insert in drawing.modelspace().query('INSERT'):
    block = drawing.blocks[insert.dxf.name]
    if not block.name[1:].isdigit():
        continue
    for shape in block.query('*[layer=="%s"]' % sys.argv[2]):
        if shape.dxftype() == 'LINE':
            points = [shape.dxf.start, shape.dxf.end]
        elif shape.dxftype() == 'SOLID':
            points = shape.vertices()
        else:
            points = list(shape.points())
        centre = insert.matrix44().transform(Vec3.sum(points) / len(points))
        print('%d %d' % (round(centre.x * 1000), round(centre.y * 1000)))
)";

// Gives the centres in the order of the insertions in the drawing, and within each in the order of
// the shapes in the block. The script skips blocks whose name is not one character and a number,
// so $3 counts but VIA and $DES do not. If the reader fails, its error text is reported here.
std::vector<Point> ShapeCentres(Journey& journey, const std::string& file, int layer) {
  const ToolRun run = RunTool(
      {kPython, "-c", kListShapes, journey.LinuxPath("C:\\DATA\\" + file), std::to_string(layer)});
  EXPECT_EQ(run.status, 0) << run.errors;
  std::istringstream lines(run.output);
  std::vector<Point> centres;
  // The numbers are read in pairs until the output ends, and a pair that cannot be read adds no
  // point.
  for (Point at; lines >> at.x >> at.y;) centres.push_back(at);
  return centres;
}

// A square of an odd size has its corners on whole mils, and so its centre half a mil aside.
void ExpectSamePlaces(const std::vector<Point>& found, const std::vector<Point>& wanted) {
  // Two empty lists would agree with each other, so an empty wanted list is an error in the test
  // itself. The sizes must match before the loop, which uses one index for both lists.
  ASSERT_FALSE(wanted.empty());
  ASSERT_EQ(found.size(), wanted.size());
  for (std::size_t index = 0; index < wanted.size(); ++index) {
    EXPECT_TRUE(PickWindow::Around(wanted[index], 1).AsBox().Contains(found[index])) << index;
  }
}

// Starts in the board view and ends there. THIN has the centre lines and WIDE the true widths; the
// file name is typed again for the second save, so that the first file stays.
constexpr std::string_view kSaveInBothModes = R"(
  pick "DXF export"
  pick 24 15
  type "THIN"
  pick "Save"
  expect "DXF Database Save Completed O.K."
  pick "True width"
  pick 24 15
  type "WIDE"
  pick "Save"
  pick "To LAYOUT"
)";

// The pad is on the layer that it has in its symbol, whichever way up its component lies.
void ExpectEveryPad(Journey& journey) {
  // In centre lines a pad is a cross of two strokes that share their middle, so its place is
  // expected twice. With true widths it is one shape, and it is expected only if the pad has a
  // size on the component layer.
  std::vector<Point> strokes;
  std::vector<Point> top_pads;
  Kernel& kernel = journey.kernel();
  for (const Component& part : kernel.Components()) {
    for (const PadRecord& pad : kernel.SymbolPads(part.symbol)) {
      const Point place = kernel.GetComponentPin({part.id, pad.number})->at;
      strokes.insert(strokes.end(), 2, place);
      if (pad.sizes.component_layer != 0) top_pads.push_back(place);
    }
  }
  ExpectSamePlaces(ShapeCentres(journey, "THIN.DXF", 16), strokes);
  ExpectSamePlaces(ShapeCentres(journey, "WIDE.DXF", 17), top_pads);
}

TEST(DxfExport, TheRoutedDemoBoardHasEveryPadInItsPlace) {
  Journey journey({.board = "DEMO.ALA"});
  ASSERT_TRUE(journey.Play(R"(
    pick 29 12  # The automatic router, with its default strategy.
    pick 7 12
    pick 7 16
    pick 7 1
    pick 1 1
    pick 4 9
  )"));
  ASSERT_TRUE(journey.Play(kSaveInBothModes));
  ExpectEveryPad(journey);
}

TEST(DxfExport, BlocksFollowAllEightOrientations) {
  Journey journey({.board = "NEWBOARD.ALA"});
  Kernel& kernel = journey.kernel();
  const SymbolId symbol = *kernel.CreateSymbol("SKEW");
  // The coordinates of the first pad differ in size and neither is zero, so all eight orientations
  // put it in different places. A pad on an axis or a diagonal would hide some mistakes.
  kernel.AddSymbolPad(symbol, {30, 70}, kThroughPad);
  kernel.AddSymbolPad(symbol, {200, -10}, kThroughPad);
  // Only pad 1 becomes square, so both a square and a round shape are turned and mirrored.
  kernel.SetPadShape(symbol, 1, SetBits(kAllSquareBits));
  // Ways 0 to 3 are the plain quarter turns and 4 to 7 the same ones mirrored. The origins run
  // from -1800 to 1700 in steps of 500, which keeps the parts apart.
  for (int way = 0; way < 8; ++way) {
    const ComponentId part = *kernel.CreateComponent("U" + std::to_string(way));
    kernel.SetComponentSymbol(part, symbol);
    kernel.SetComponentOrientation(part, {.rotation = way % 4, .mirrored = way >= 4});
    kernel.MoveComponent(part, {way * 500 - 1800, 100});
  }
  ASSERT_TRUE(journey.Play(kSaveInBothModes));
  ExpectEveryPad(journey);
}

TEST(DxfExport, ATurnedPartOnTheSolderSideHasOnePlaceInDrawingListAndFilm) {
  Journey journey({.board = "NEWBOARD.ALA"});
  Kernel& kernel = journey.kernel();
  // The list and the film written below are named after the board.
  kernel.RenamePage(kBoardPage, "PART");
  const SymbolId symbol = *kernel.CreateSymbol("CHIP");
  // The pad has a size on the component layer alone. As the part is mirrored, its copper belongs
  // on the film of the solder side, while the drawing keeps it on its own layer, 17. The quarter
  // turn takes (100, 40) to (-40, 100), mirroring to (40, 100), and the move to (1040, 600).
  kernel.AddSymbolPad(symbol, {100, 40}, {.component_layer = 62});
  const ComponentId part = *kernel.CreateComponent("C1");
  kernel.SetComponentSymbol(part, symbol);
  kernel.SetComponentOrientation(part, {.rotation = 1, .mirrored = true});
  kernel.MoveComponent(part, {1000, 500});

  ASSERT_TRUE(journey.Play(kSaveInBothModes));
  ASSERT_TRUE(journey.Play(R"(
    pick "Start menu"
    field 4     # Post-processing.
    pick "Pick&place"
    pick "Pad centre"
    pick "Write file"
    pick "Return"
    pick 23 10  # A film of the solder layer.
    pick 2 11
    pick 2 1
    pick 40 16
    pick 102 4
    pick 102 1
    pick 40 1
    pick 18 7
    pick 7 2
    pick 8 1
  )"));

  // The outline runs from (-2000, -1500) to (2000, 1500).
  EXPECT_THAT(ShapeCentres(journey, "WIDE.DXF", 17), testing::ElementsAre(Point{1040, 600}));
  // The list looks at the solder side, so x is measured from the right edge: 2000 - 1040 = 960.
  // For y it is 600 + 1500 = 2100.
  EXPECT_THAT(journey.Read("C:\\DATA\\PART.P&P"), HasSubstr(",.960,2.100,"));
  // The film is measured from the lower left corner and not mirrored: 1040 + 2000 = 3040 and 600 +
  // 1500 = 2100.
  EXPECT_THAT(gerber::ReadFilm(journey.Read("C:\\DATA\\PART--13.GBR")).flashes,
              testing::ElementsAre(gerber::Flash{3040, 2100, 62}));
}

// Something of every kind.
constexpr char kSampler[] = R"(000,L3,SAMPLE,I,I,B,0,0,2,1
001,.060,.050,.000,.050,.060,.028, 0
030, 1,.060,.040,.008,1
100, 3,RES,0,0,0,0, 1,0,0,0,0,0,0,0,0
101,.000,.000,.000,.062,.000,.060,.000,.032, 1, 4
103,-.050,-.040,.500,.080, 2, 0, 1, 0
104,.200,.000,.020, 9, 0, 1, 0
105,.000,.000,1.000, 10,-10,.020, 13, 1, 0
106,.010,.080, 0, 1, 0, 8, 1,COMPNAME
106,.200,.010, 0, 1, 0, 1, 0,body
120,-10003,@GND2
123,.100,.300,.200,.100,.000, 13, 1, 0
140,-10002,@DIM
142,.700,.700,.900,.700, 0, 0, 4, 1
160,-10001,@DES
166,.800,.800, 0, 1, 0, 1, 0,note
400, 1,MAINPAGE, 0,0,0, 0,0,0,2,1
401,0,0
401,2,0
401,2,1
500, 2, 1, 0, 0,.900,.100
600, 8,R1, 1, 5, 3, 0,1.000,.500, 4, 1, 1, 7,.010,.080, 0, 1, 0,0,0
700, 3, 0, 1, 0
701, 1, 2,.010,.100,.100
701, 1, 13,.020,.500,.100
701, 1, 13,.020,.500,.600
800, 0, 1, 1,.000,.800, 13, 1, 1,Rev
999
)";

// The file on one line, with "|" between its lines.
std::string SavedSampler(const std::string& choices) {
  // The choices are played once the export menu is open and before the file is named and saved. A
  // failed script is only noted with EXPECT, because ASSERT cannot be used in a function that
  // returns a value.
  Journey journey({.board_text = kSampler});
  EXPECT_TRUE(
      journey.Play("pick \"DXF export\"\n" + choices + "\npick 24 15\ntype \"S\"\npick 24 17"));
  return std::regex_replace(journey.Read("C:\\DATA\\S.DXF"), std::regex("\r\n"), "|");
}

TEST(DxfExport, WritesCentreLinesTextsAndInsertions) {
  // R1 has a quarter turn and is mirrored. Its insertion says this as a scale of -1 in y and a
  // turn of 90 degrees, which takes (x, y) to (y, x). The name, at (.010, .080) from the part,
  // therefore stands at 1.000 + .080 and .500 + .010.
  const std::string file = SavedSampler("");
  for (const char* groups : {
           "LTYPE|  2|1| 70|0|  3|Dot| 72|65| 73|2| 40|0.04|  49|0| 49|-0.04|",
           "LINE|  8|16|  6|0| 10|.000| 20|.020| 11|.000| 21|-.020|",
           "LINE|  8|0|  6|2| 10|.450| 20|.040| 11|-.050| 21|.040|",
           "CIRCLE|  8|0|  6|0| 10|.200| 20|.000| 40|.020|",
           "ARC|  8|13|  6|0| 10|.000| 20|.000| 40|1.000| 50| 0| 51| 10|",
           "INSERT|  8|0|  2|$3| 10|1.000| 20|.500| 42|-1| 50| 90|  0|INSERT|  8|0|  2|$DES| "
           "10|0.0|",
           "INSERT|  8|0|  2|$GND03| 10|0.0| 20|0.0| 50|0|",
           "INSERT|  8|0|  2|VIA| 10|.900| 20|.100|",
           "LINE|  8|13|  6|0| 10|.500| 20|.100| 11|.500| 21|.600|",
           "TEXT|  8|13| 62|14| 10|.000| 20|.800| 40|.060|  1|Rev| 50| 270| 71|2| 72|5| 11|.000| "
           "21|.920|",
           "TEXT|  8|15| 62|16| 10|1.080| 20|.510| 40|.060|  1|R1|",
           "|  1|note|",
       }) {
    EXPECT_THAT(file, HasSubstr(groups));
  }
  // COMPNAME only holds the place of a name inside the symbol. The real name is written with the
  // insertion, so the word itself must not reach the drawing.
  EXPECT_THAT(file, AllOf(Not(HasSubstr("COMPNAME")), testing::EndsWith("ENDSEC|  0|EOF|")));
}

TEST(DxfExport, WritesTrueWidthsInMillimetres) {
  // The first pick turns on true widths and the second millimetres. The pad of 62 mils has corners
  // 31 mils from its centre, or .787 mm. The round pad of 60 is a ring 30 wide at a radius of 15,
  // which fills the disc. A segment takes the layer and width of its first point: .010 wide puts
  // its edges .127 mm to either side of 2.540.
  const std::string file = SavedSampler("pick 24 7\npick 18 8");
  for (const char* groups : {
           "SOLID|  8|17| 10|-.787| 20|.787| 11|-.787| 21|-.787| 12|.787| 22|.787| 13|.787| "
           "23|-.787|",
           "POLYLINE|  8|19|  66|1| 70|1| 40|.762| 41|.762|  0|VERTEX|  8|19| 10|-.381| 20|.000| "
           "42|1.0|",
           "TRACE|  8|2| 10|2.540| 20|2.667| 11|2.540| 21|2.413| 12|12.700| 22|2.667|",
           "INSERT|  8|13|  2|$E20| 10|12.700| 20|15.240|",
           "BLOCK|  8|0|  2|$E10|",
           "BLOCK|  8|0|  2|$E20|",
           "| 40|.060|  1|Rev|",
       }) {
    EXPECT_THAT(file, HasSubstr(groups));
  }

  // Four chords for the arc of ten degrees, and two segments.
  const std::regex wide("TRACE");
  // The iterator keeps a pointer to the expression, which therefore needs a variable of its own.
  // The empty braces stand for the end of the matches.
  EXPECT_EQ(std::distance(std::sregex_iterator(file.begin(), file.end(), wide), {}), 6);
}

TEST(DxfExport, EachSwitchLeavesOutItsOwnPart) {
  // Each pair has the pick that turns one part off and a piece of text that this part alone brings
  // into the drawing. All parts are on to begin with.
  const std::pair<std::string, std::string> switches[] = {
      {"pick 25 18\n", "| 11|2.000| 21|1.000|"},
      {"pick 25 16\n", "|-.040|"},
      {"pick 25 14\n", "LINE|  8|16|"},
      {"pick 25 12\n", "VIA"},
      {"pick 25 10\n", "LINE|  8|13|"},
      {"pick 25 8\n", "|R1|"},
      {"pick 25 6\n", "|body|"},
      {"pick 24 5\n", "$DES"},
      {"pick 24 3\n", "$DIM"},
  };
  for (const auto& [pick, left_out] : switches) {
    const std::string file = SavedSampler(pick);
    for (const auto& [other, groups] : switches) {
      // One file is checked against the whole table: its own text must be gone and the other eight
      // must still be there. A switch that also removed a neighbour's part would fail here.
      EXPECT_EQ(file.find(groups) != std::string::npos, other != pick) << pick << groups;
    }
  }
}

}  // namespace
}  // namespace etchwork
