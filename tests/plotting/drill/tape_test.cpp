/*
 * Checks drill tapes at three levels: how a coordinate is written, in which order holes are
 * visited, and what whole runs of the program put on disk or on the serial line. ReadHoles turns a
 * tape back into places in mils, after Decoded has undone the EIA or ISO code where one is used.
 * Places count from the outline's corner, so the pad at (0, 200) is found at (500, 500). The last
 * test compares the tape with the pads on two films and has gerbv read it too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <regex>
#include <set>

#include "plotting/drill/drill_journey.h"
#include "plotting/drill/tools.h"
#include "plotting/drill_tape/hole_order.h"
#include "plotting/drill_tape/tape_codes.h"
#include "postprocess/frame/job_parameters.h"
#include "support/disk_limit.h"
#include "support/gerber_reader.h"
#include "support/run_tool.h"

namespace etchwork::plotting {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr char kTapeFile[] = "C:\\DATA\\DEMO.NCD";
constexpr char kParameterFile[] = "C:\\DRILL.PRM";
// Both fragments end with a line break, so that they can be joined with each other and with
// further steps.
constexpr char kToDiskFile[] = "pick 49 12\n pick 1 18\n";
constexpr char kMakeTape[] = "pick 19 10\n expect \"TAPE READY\"\n field 1\n";

using Holes = std::multiset<std::pair<int, int>>;

// In mils, of a tape in inches with two digits before the point and no trailing zeros.
Holes ReadHoles(const std::string& tape) {
  const auto mils = [](const std::string& digits) {
    // Puts the omitted zeros back and keeps two digits before the point and three after it: 015
    // becomes 01500, or 1500 mils. A fourth decimal is cut off.
    return std::stoi((digits + "000").substr(0, 5));
  };
  const std::regex block("X(\\d+)Y(\\d+)");
  // A multiset, so that a hole drilled twice does not pass for one.
  Holes holes;
  for (std::sregex_iterator match(tape.begin(), tape.end(), block), end; match != end; ++match) {
    holes.emplace(mils((*match)[1]), mils((*match)[2]));
  }
  return holes;
}

// By the rules of the two codes, not by a table of the program's.
std::string Decoded(const std::string& bytes, CodeSet code_set) {
  // The signs whose value does not follow from their low four bits. The digits 1 to 9 are left to
  // the fallback below.
  const std::map<int, char> eia_signs{{32, '0'}, {35, 'T'}, {55, 'X'},  {56, 'Y'},  {84, 'M'},
                                      {11, '%'}, {16, ' '}, {62, '\t'}, {128, '\n'}};
  std::string text;
  for (const unsigned char byte : bytes) {
    // EIA bytes have an odd number of holes, ISO bytes an even one.
    EXPECT_EQ(std::popcount(byte) % 2, code_set == CodeSet::kEia) << int{byte};
    if (code_set == CodeSet::kIso) {
      // Byte 144 is read as a space. The others only lose their top bit, which makes the number of
      // holes even.
      text += byte == 144 ? ' ' : static_cast<char>(byte & 127);
    } else {
      // The low four bits of a digit are its value, and 16 is added where the count would be even:
      // 3 is sent as 19, and 19 & 15 is 3 again.
      text += eia_signs.contains(byte) ? eia_signs.at(byte) : static_cast<char>('0' + (byte & 15));
    }
  }
  return text;
}

TEST(TapeNumbers, FollowTheFormat) {
  // Without settings the format is inches with 2.4 digits and no trailing zeros. 1234 mils are
  // 012340 in full and become 01234, while 1000 mils keep both digits before the point, as 01.
  // Digits beyond the format are cut, not rounded: 1.239 with two decimals gives 0123. Where no
  // text is given, the number does not fit; 39371 mils are 10000234 units, too many even with four
  // digits before the point.
  const struct {
    double mils;
    NumberFormat format;
    std::optional<std::string> text;
  } kCases[] = {
      {1234, {}, "01234"},
      {1000, {}, "01"},
      {0, {}, "00"},
      {-50, {}, "-0005"},
      {0.7F * 1000.0, {}, "007"},
      {1234, {.omits_leading_zeros = true}, "12340"},
      {5, {.omits_leading_zeros = true}, "0050"},
      {1239, {.decimal_digits = 2}, "0123"},
      {10000, {.integer_digits = 1}, {}},
      {1000, {.metric = true}, "254"},
      {3937, {.metric = true}, "999998"},
      {3938, {.metric = true}, {}},
      {39371, {.metric = true, .integer_digits = 4}, {}},
  };
  for (const auto& [mils, format, text] : kCases) {
    EXPECT_EQ(CoordinateText(TapeUnits(mils, format), format), text) << mils;
  }
  // A mil is 0.0254 mm, exactly 254 units of a ten-thousandth. Going through all whole mils in the
  // range finds a conversion that slips by one unit anywhere.
  for (int mils = -32000; mils <= 32000; ++mils) {
    ASSERT_EQ(TapeUnits(mils, {.metric = true}), mils * 254);
  }
}

TEST(HoleOrder, GoesToTheNearestOrToAndFro) {
  std::vector<Point> holes{{0, 0}, {10, 0}, {0, 5}, {10, 5}};
  // The second row is run backwards, so the drill does not travel back across the board. The
  // columns below alternate in the same way.
  SortByCoordinate(holes, SortAxis::kRowsAlongX);
  EXPECT_THAT(holes, ElementsAre(Point{0, 0}, Point{10, 0}, Point{10, 5}, Point{0, 5}));
  SortByCoordinate(holes, SortAxis::kColumnsAlongY);
  EXPECT_THAT(holes, ElementsAre(Point{0, 0}, Point{0, 5}, Point{10, 5}, Point{10, 0}));

  // The first hole stays first. Distance is the sum of the x and y steps: from (5, 5) it is 8 to
  // (9, 9) but 7 to (5, 12), although (9, 9) is nearer in a straight line. (-2, 5) is 7 away too,
  // and the hole that stands earlier in the list wins.
  holes = {{5, 5}, {50, 0}, {9, 9}, {5, 12}, {-2, 5}};
  SortByDistance(holes);
  EXPECT_THAT(holes,
              ElementsAre(Point{5, 5}, Point{5, 12}, Point{9, 9}, Point{-2, 5}, Point{50, 0}));
}

TEST(DrillTape, WritesTheFileAndLeavesAllAsItWas) {
  DrillJourney journey;
  Kernel& kernel = journey.kernel();
  // This layer state and the zoom below are unlike what a run needs to leave behind by chance, so
  // the checks at the end show that both were put back.
  kernel.SetLayerShown(Layer::kSolder, false);
  kernel.SetParameter(kParamViewZoom, 5);
  ASSERT_TRUE(journey.Play(std::string("pick 49 12\n") + kMakeTape + "field 2"));
  // A tape has been made, but disk output is not the default. It is chosen only by the next
  // script.
  EXPECT_FALSE(journey.Exists(kTapeFile));
  EXPECT_EQ(journey.Read(kParameterFile), "0,0,0,2,4,0,0,0,1,8,5,1,1,1,3,1\r\n");

  ASSERT_TRUE(journey.Play(R"(
    pick 1 18
    pick 27 13
    type "rev. z"
    pick 27 5
    type "plated"
    pick 19 10
    field 1
    expect "NUMBER OF HOLES:        2"
    field 2
    pick 19 10
    expect "Overwrite: DEMO.NCD?"
    pick 21 1
    pick 20 1
    expect program BRELVAN
  )"));
  // The texts were typed in small letters and come out in capitals. The via at (1500, 500) mils
  // from the corner is written as X015Y005, and its smaller hole makes it T01.
  EXPECT_THAT(journey.Read(kTapeFile),
              EndsWith("   REV. Z  \r\nASCII ABSOLUTE  INCH\r\n"
                       "  FORMAT 2. 4 TRAILING ZEROS OMITTED  \r\n  BOARD: DEMO\r\n"
                       "     PATCH- 0  PLATED  \r\n  TOOLS USED (INCH)  \r\n"
                       "T01-.028 ( 1)   \r\nT02-.032 ( 1)   \r\n"
                       "%  \r\nT01\r\nX015Y005\r\nT02\r\nX005Y005\r\nM30\r\tM00\r\n"));
  EXPECT_FALSE(kernel.FindSlot(kToolSlot) || kernel.FindSlot(SlotId(6001)));
  EXPECT_FALSE(kernel.GetLayerShown(Layer::kSolder).shown);
  EXPECT_EQ(kernel.GetParameter(kParamViewZoom), 5);
}

TEST(DrillTape, CountsWhatItLeavesOutAndStopsForANewMagazine) {
  DrillJourney journey;
  // Eight more diameters, 43 to 50 mils. With the 28 and 32 of the journey there are ten tools,
  // two more than a magazine holds.
  for (int tool = 3; tool <= 10; ++tool) journey.AddHole({100 * tool, 0}, 40 + tool);
  // In turn: a second hole on the pad that is already there, one without a diameter, and three
  // with a category. Only the one of category 1, at (0, 600), gets onto the tape, as a patch of
  // its own.
  journey.AddHole({0, 200}, 32);
  journey.AddHole({0, 300}, 0);
  journey.AddHole({0, 400}, 32, 9);
  journey.AddHole({0, 500}, 32, 2);
  journey.AddHole({0, 600}, 32, 1);
  journey.kernel().SetViaFlags(journey.kernel().CreateVia({1100, 200}).value(),
                               SetBits(kViaDrillClass));
  ASSERT_TRUE(journey.Play(std::string(kToDiskFile) + "pick 24 7\n pick 13 7\n" + kMakeTape + R"(
    expect "NUMBER OF PATCHES:      2"
    expect "NUMBER OF HOLES:        11"
    expect "MULTIPLY DEFINED HOLES: 1"
    expect "ZERO DIAMETER    HOLES: 1"
    expect "SKIPPED CATEGORY HOLES: 2"
  )"));
  const std::string tape = journey.Read(kTapeFile);
  EXPECT_THAT(tape, HasSubstr("T08-.048 ( 1)   \r\nSTOP \r\n"));
  // T08 is the 48-mil tool with its hole at 800 + 500 = 1300 mils. M00 stops the machine there,
  // and the 49-mil tool is T01 of the new magazine.
  EXPECT_THAT(tape, HasSubstr("T08\r\nX013Y003\r\nM00\r\nT01\r\nX014Y003\r\nT02\r\n"));
  // The second patch counts its tools from T01 again, so the 32-mil tool, T02 in the first patch,
  // is T01 here.
  EXPECT_THAT(tape, EndsWith("%  \r\nT01\r\nX005Y009\r\nM30\r\tM00\r\n"));
}

TEST(DrillTape, RepeatsTheBoardInEveryCodeAndOrder) {
  DrillJourney journey;
  journey.AddHole({900, 600}, 32);
  journey.AddHole({123, 201}, 32);
  ASSERT_TRUE(journey.Play(std::string(kToDiskFile) + R"(
    pick 17 15
    expect "Multistep mode not set"
    pick 15 12
    pick 17 15
    type "40"
    expect "Out of Range !!!"
    pick 17 15
    type "2"
    pick 17 5
    type ".7"
    pick 16 6
    type "1"
    pick 5 10
  )" + kMakeTape + "field 2"));
  // The corner is 500 mils left of and 300 below the board's zero, and the script moves the panel
  // up by 1 inch: (0, 200) becomes (500, 1500). The second column is 2000 + 700 = 2700 mils
  // further right.
  const Holes expected{{500, 1500},  {1500, 1500}, {1400, 1900}, {623, 1501},
                       {3200, 1500}, {4200, 1500}, {4100, 1900}, {3323, 1501}};
  EXPECT_EQ(ReadHoles(journey.Read(kTapeFile)), expected);
  EXPECT_EQ(postprocess::ReadJobParameters(journey.kernel())->steps.columns, 2);

  for (const auto& [picks, code_set] :
       {std::pair{"pick 4 11\n", CodeSet::kEia}, {"pick 4 9\n pick 6 5\n", CodeSet::kIso}}) {
    // The file exists from the run before, so the pick after the start answers the question about
    // overwriting it.
    ASSERT_TRUE(journey.Play(std::string(picks) + "pick 19 10\n pick 21 2\n field 1\n field 2"));
    const std::string tape = journey.Read(kTapeFile);
    // The readable lines stay in ASCII and only the rest is coded. The last of those lines to end
    // in three blanks closes the list of tools, and the five characters skipped are these blanks
    // and the line break.
    const std::string body = Decoded(tape.substr(tape.rfind("   \r\n") + 5), code_set);
    EXPECT_EQ(ReadHoles(body), expected);
    EXPECT_THAT(body, EndsWith("\nM30\n\tM00\n"));
  }
}

TEST(DrillTape, PunchesReadableLettersAndBlankTape) {
  DrillJourney journey;
  ASSERT_TRUE(journey.Play(std::string("pick 49 12\n pick 1 10\n pick 2 9\n") + kMakeTape));
  // The serial speed is 2 while the program is at work and is back at 7 once it has been left.
  EXPECT_EQ(journey.kernel().GetParameter(kParamSerialSpeed), 2);
  const std::string tape = journey.SerialBytes();
  // A letter takes seven rows of tape, five for its shape and a blank one on either side; the
  // third is a space. The length has to be given, as the bytes contain zeros.
  EXPECT_EQ(tape.substr(0, 21), std::string("\0\xFE\x40\x20\x10\xFE\0"  // N
                                            "\0\x7C\x82\x82\x82\x44\0"  // C
                                            "\0\0\0\0\0\0\0",
                                            21));
  const std::string gap(50, ' ');
  EXPECT_THAT(tape, HasSubstr(gap + gap + "%  \r\n" + gap + "T01\r\n" + gap + "X015Y005\r\n"));
  EXPECT_THAT(tape, EndsWith("M00\r\n" + std::string(200, ' ')));

  ASSERT_TRUE(journey.Play("field 2\n pick 20 1"));
  EXPECT_EQ(journey.kernel().GetParameter(kParamSerialSpeed), 7);
}

TEST(DrillTape, StopsAndStartsAfresh) {
  DrillJourney journey;
  // Lies 4000 mils from the corner. In metric units that is 101.6 mm, or 1016000 units, which the
  // two digits before the point of the 2.4 format cannot hold.
  journey.AddHole({3500, 0}, 32);
  ASSERT_TRUE(journey.Play(std::string(kToDiskFile) + R"(
    pick 8 11
    pick 19 10
    expect "RANGE ERROR FOR VALUE: 1016000 IN  2. 4 FORMAT"
    field 1
    pick 3 15
    type "3.9"
    expect " 3. 4"
    pick 19 10
    interrupt F10 20
    pick 21 2
    expect "Tape texts"
  )"));
  // The file of an interrupted run lacks the code that ends a program.
  EXPECT_THAT(journey.Read(kTapeFile), Not(HasSubstr("M30")));

  // Set only now, so that the runs above can write freely. From here a tape breaks off with error
  // 61, and a name that leads out of the folder gives error 64.
  const DiskLimit limit(100);
  ASSERT_TRUE(journey.Play(R"(
    pick 19 10
    pick 21 2
    expect "DISK ERROR"
    expect "ERR: 61  ERL:"
    field 1
    pick 1 15
    type "..\\X"
    pick 19 10
    expect "Disk error: 64"
  )"));
}

TEST(DrillTape, TakesTheDefaultsForImpossibleParameters) {
  // The first three lines each have one impossible value: 4 in the first place, 3 in the second, 0
  // in the tenth. The last line is too short. The 2 that begins three of them is not kept either,
  // as the whole line gives way to the defaults.
  for (const char* line : {"4,0,0,2,4,0,0,0,1,8,5,1,1,1,3,1", "2,3,0,2,4,0,0,0,1,8,5,1,1,1,3,1",
                           "2,0,0,2,4,0,0,0,1,0,5,1,1,1,3,1", "2,0,0,2,4"}) {
    DrillJourney journey;
    journey.Write(kParameterFile, line);
    // The defaults follow this parameter. With inches off, the last two values become 1,0, where
    // another test finds 3,1.
    journey.kernel().SetParameter(kParamInchUnits, 0);
    ASSERT_TRUE(journey.Play("pick 49 12"));
    EXPECT_EQ(journey.Read(kParameterFile), "0,0,0,2,4,0,0,0,1,8,5,1,1,1,1,0\r\n") << line;
  }
}

TEST(DrillTape, GoesBackToWorkingMenusWithoutAJobOrABoard) {
  DrillJourney journey("UMBRAXI");
  ASSERT_TRUE(journey.Play("expect \"No artwork data\"\n expect program BRELVAN"));
  // The outline is what makes the page a board, so without it the program turns back with another
  // message.
  journey.kernel().DeleteTrace(OutlineOf(kBoardPage));
  ASSERT_TRUE(journey.Play("pick 49 12\n expect \"Board undefined\"\n expect program BRELVAN"));
}

// The header is the one that the user is told to put in place of the readable lines.
std::string WithHeader(const std::string& tape) {
  std::string header = "M48\r\nINCH,LZ\r\n";
  const std::regex tool("(T\\d\\d)-([.\\d]+)");
  for (std::sregex_iterator match(tape.begin(), tape.end(), tool), end; match != end; ++match) {
    // T01-.028 becomes T01C0.028, which is how an Excellon header states a tool and its diameter.
    header += match->str(1) + "C0" + match->str(2) + "\r\n";
  }
  // All before the first percent sign is replaced; that sign also ends the new header. The tape
  // must contain one, as substr throws otherwise.
  return header + tape.substr(tape.find('%'));
}

TEST(DrillTape, HitsThePadsOfTheDemoFilm) {
  Journey journey({.board = "DEMO.ALA", .program = "HOLBRIK"});
  // Puts one via 13 and 7 mils off the centre, so that a place on an odd mil is compared as well.
  journey.kernel().CreateVia(journey.kernel().GetBoardOutline()->box.Centre() + Point{13, 7});
  ASSERT_TRUE(journey.Play(R"(
    pick 23 10
    pick 2 11
    pick 2 1
    pick 40 16
    pick 102 4
    pick 102 15
    pick 102 1
    pick 40 1
    pick 18 7
    pick 7 2
    pick 8 1
  )" + std::string(kToDiskFile) +
                           kMakeTape));

  // The drilled pads are those that are on both sides.
  const auto flashes = [&](const std::string& film) {
    Holes places;
    for (const auto& flash : gerber::ReadFilm(journey.Read("C:\\DATA\\" + film)).flashes) {
      places.emplace(flash.x, flash.y);
    }
    return places;
  };
  Holes pads;
  // Both inputs have to be sorted, which a multiset is by itself. A place that occurs more than
  // once is kept as often as it is found on both films.
  std::ranges::set_intersection(flashes("DEMO--02.GBR"), flashes("DEMO--13.GBR"),
                                std::inserter(pads, pads.end()));
  const std::string tape = journey.Read(kTapeFile);
  // Without this, two empty sets would pass the comparison below.
  EXPECT_GT(pads.size(), 100U);
  EXPECT_THAT(ReadHoles(tape), testing::ContainerEq(pads));

  journey.Write("C:\\DEMO.DRL", WithHeader(tape));
  const ToolRun gerbv = RunTool(
      {"gerbv", "--export=drill", "--output=/dev/stdout", journey.LinuxPath("C:\\DEMO.DRL")});
  EXPECT_EQ(gerbv.status, 0) << gerbv.errors;
  EXPECT_THAT(gerbv.output, HasSubstr("T10\nX0"));
}

}  // namespace
}  // namespace etchwork::plotting
