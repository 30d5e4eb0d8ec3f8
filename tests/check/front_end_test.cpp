// ZIMBOTEL, from its menus, with the real processor unless a test says otherwise.

#include <algorithm>
#include <string>
#include <vector>

#include "check/check_records.h"
#include "check/front_end/element_shapes.h"
#include "support/board_maker.h"
#include "support/journey.h"

namespace etchwork::check {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using namespace std::string_literals;

// The marks give this layer as 2 and the solder layer as 13.
constexpr Layer kTop = Layer::kComponent;
constexpr Layer kBottom = Layer::kSolder;

// The first pick ticks the component layer, the second the solder layer. The closing message must
// appear before the marks are read.
constexpr std::string_view kCheckBothSides = R"(
  pick 105 15
  pick 105 4
  pick "Run check"
  expect "All selected layers CHECKED"
)";

// Opens ZIMBOTEL on a board in inches. `board` works on the kernel of the Journey base, which is
// complete before any member is built.
class CheckJourney : public Journey {
 public:
  explicit CheckJourney(const SuiteSetup& setup = {.board = "NEWBOARD.ALA"})
      : Journey(setup), board(kernel()) {
    kernel().SetParameter(kParamInchUnits, 1);
    // EXPECT, because a constructor cannot use the ASSERT macros: they return from the function.
    EXPECT_TRUE(Play("pick \"Check\"\nexpect program ZIMBOTEL"));
  }

  // Each trace gets a net of its own, so two that cross on one layer are a violation. The width is
  // 10 mils, given at the first point.
  TraceId AddTrace(Point from, Point to, Layer layer) {
    return board.AddTrace(board.AddNetOf({}), {{from, layer, false, 10}, {to, layer}});
  }

  // Such as "err6 2 500,500", with the layer and the place.
  std::vector<std::string> Marks() {
    // The first character of the text is left out. The text must not be empty, since substr(1) of
    // an empty string throws.
    std::vector<std::string> marks;
    for (const FreeText& mark : kernel().Texts(WithBits(kTextErrorMark))) {
      marks.push_back(mark.text.substr(1) + " " + std::to_string(LayerNumber(mark.style.layer)) +
                      " " + std::to_string(mark.at.x) + "," + std::to_string(mark.at.y));
    }
    return marks;
  }

  // Ticks both layers afresh, so it can be called again after every change to the board.
  std::vector<std::string> CheckBothSides() {
    EXPECT_TRUE(Play(kCheckBothSides));
    return Marks();
  }

  std::string Path(const std::string& file) {
    return kernel().GetSystemString(SystemString::kProgramDirectory) + file;
  }

  BoardMaker board;
};

// The traces cross at (500, 500) on the component layer. The mirrored pad has its copper on the
// solder layer, where the trace at x = 1535 passes it; the mark stands at 1535 less half the width
// of 10.
TEST(ClearanceCheck, MarksEachLayerOnceUntilItIsRepaired) {
  CheckJourney journey;
  journey.AddTrace({0, 500}, {1000, 500}, kTop);
  const TraceId crossing = journey.AddTrace({500, 0}, {500, 1000}, kTop);
  journey.board.AddPin({1500, 500}, kComponentSidePad, /*mirrored=*/true);
  journey.AddTrace({1535, 0}, {1535, 1000}, kBottom);

  // The second run must replace the marks of the first, or each would be listed twice.
  for (int run = 0; run < 2; ++run) {
    EXPECT_THAT(journey.CheckBothSides(),
                UnorderedElementsAre("err6 2 500,500", "err3 13 1530,500"));
  }

  journey.kernel().DeleteTrace(crossing);
  // Only the component layer is ticked this time. Its mark goes with the crossing trace, while
  // that of the solder layer has to stay although the layer is not checked again.
  ASSERT_TRUE(journey.Play("pick 105 15\npick \"Run check\""));
  EXPECT_THAT(journey.Marks(), ElementsAre("err3 13 1530,500"));
}

TEST(ClearanceCheck, FindsWhatIsPlantedOnTheRoutedDemoBoard) {
  CheckJourney journey({.board = "DEMO.ALA"});
  ASSERT_TRUE(journey.Play(R"(
    pick "To LAYOUT"
    pick 29 12  # The automatic router, with its default strategy.
    pick 7 12
    pick 7 16
    pick 7 1
    pick 1 1
    pick 4 9
    pick "Check"
  )"));
  // The routed board has no marks of its own, so what the next run reports comes from the planted
  // traces.
  EXPECT_THAT(journey.CheckBothSides(), ElementsAre());

  Kernel& kernel = journey.kernel();
  const ComponentId part = kernel.Components().First()->id;
  const Point shorted = kernel.GetComponentPin({part, 1})->at;
  const PadRecord missed = *kernel.GetComponentPin({part, 2});
  // The solder pad's edge, half its size from the centre. The trace planted 10 mils further out is
  // 10 wide, which leaves a gap of 5. The other trace starts at the centre of pin 1 on a foreign
  // net, a plain short.
  const Point edge = missed.at + Point{0, missed.sizes.solder_layer / 2};
  journey.AddTrace(shorted, shorted + Point{0, 2}, kTop);
  journey.AddTrace(edge + Point{0, 10}, edge + Point{0, 11}, kBottom);

  journey.CheckBothSides();
  const auto marks = kernel.Texts(WithBits(kTextErrorMark)).ToVector();
  const auto shapes = journey.Shapes();
  // An error has to show twice, as a text on the board and as a shape on the screen, and each must
  // lie within 15 mils of the place.
  const auto is_marked = [&](std::string_view text, Point place) {
    const auto says_it = [&](const auto& item) {
      return item.text.ends_with(text) && Distance(item.at, place) < 15;
    };
    return std::ranges::any_of(marks, says_it) && std::ranges::any_of(shapes, says_it);
  };
  EXPECT_TRUE(is_marked("err4", shorted));
  EXPECT_TRUE(is_marked("err3", edge));
}

// Reads the files that are handed to the processor and compares them entry by entry, order
// included. Only the component layer is ticked, so the solder line of the part and the second half
// of the trace must be absent.
TEST(ClearanceCheck, SeesEveryKindOfCopper) {
  CheckJourney journey;
  Kernel& kernel = journey.kernel();
  kernel.SetViaDefaults({.component_layer = 40, .hole = 20});
  const NetId ground = *kernel.CreateNet("GND");

  // The hole is wider than the pad, so the pad is expected with size 30, not 10.
  const PinId pin = journey.board.AddPin({100, 100}, {.component_layer = 10, .hole = 30});
  kernel.AddNetNode(ground, pin, 0);
  const SymbolId symbol = kernel.GetComponent(pin.component)->symbol;
  const auto add = [&kernel](SymbolId owner, const SymbolElement& element, int link = 0) {
    kernel.SetElementLink(owner, *kernel.AddSymbolElement(owner, element), link);
  };
  // Link 4 ties this line to the one added two lines further down: both come out under -2,
  // although an unlinked line, which gets -3, lies between them.
  add(symbol, SymbolElement::MakeLine({0, 200}, {50, 200}, kTop, 12), 4);
  // Link -1 gives the rectangle the net of the pin. It spans x from 10 to -10, so with the part at
  // (100, 100) it becomes a centre line at x = 100 from y = 100 to 190, with size -20 for its
  // square ends.
  add(symbol, SymbolElement::MakeRectangle({10, 0}, {-20, 90}, kTop, 0), -1);
  add(symbol, SymbolElement::MakeLine({0, 300}, {50, 300}, kTop, 12));
  add(symbol, SymbolElement::MakeLine({50, 200}, {90, 200}, kTop, 12), 4);
  add(symbol, SymbolElement::MakeLine({0, 0}, {50, 0}, kBottom, 12));

  const SymbolId plane = *kernel.CreateSymbol("@GND", CopperAreaSymbol(2));
  // This text ties the area to GND: its rectangle and arc are expected with the number of that
  // net. The plain text "x" added next yields no entry.
  SymbolElement name = SymbolElement::MakeText({}, "GND", kTop, 1, 0);
  name.flags = kAttributeText;
  name.link = kNameTextLink;
  kernel.AddWholeElement(plane, name);
  add(plane, SymbolElement::MakeText({}, "x", kTop, 1, 0));
  add(plane, SymbolElement::MakeRectangle({2000, 0}, {400, 100}, kTop, 0));
  // Angles count in quarter degrees, so 720 is half a turn. At radius 1 a single chord from (3001,
  // 0) to (2999, 0) is enough.
  add(plane, SymbolElement::MakeArc({{3000, 0}, 1, 0, 720}, kTop, 8));

  journey.board.AddTrace(ground, {{{0, 900}, kTop}, {{500, 900}, kBottom, true}, {{900, 900}}});
  kernel.CreateVia({700, 700});
  kernel.SetTextSize(1, {.width_code = 10, .height_code = 10});
  kernel.SetParameter(ParamTextStroke(1), 7);
  // Lettering is checked as the four sides of a box around it, each as wide as the stroke of 7.
  // All four share the number -4.
  kernel.CreateText({1000, 2000}, "AB", {.layer = kTop});
  ASSERT_TRUE(journey.Play("pick 105 15\npick \"Run check\""));

  const int net = ground.number();
  EXPECT_THAT(UnpackPads(journey.Read(journey.Path("C_PAD.TMP"))),
              ElementsAre(CheckPad{30, net, {100, 100}}, CheckPad{40, net, {500, 900}},
                          CheckPad{40, -1, {700, 700}}));
  const std::vector<CheckTrace> traces = {
      {-20, net, {{100, 100}, {100, 190}}},  {13, net, {{0, 900}, {500, 900}}},
      {-100, net, {{2000, 50}, {2400, 50}}}, {8, net, {{3001, 0}, {2999, 0}}},
      {12, -2, {{100, 300}, {150, 300}}},    {12, -2, {{150, 300}, {190, 300}}},
      {12, -3, {{100, 400}, {150, 400}}},    {7, -4, {{1000, 2000}, {1080, 2000}}},
      {7, -4, {{1000, 2000}, {1000, 2060}}}, {7, -4, {{1000, 2060}, {1080, 2060}}},
      {7, -4, {{1080, 2000}, {1080, 2060}}},
  };
  EXPECT_EQ(UnpackTraces(journey.Read(journey.Path("C_TRC.TMP"))), traces);

  // A circle of the plane, and two traces without a net.
  add(plane, SymbolElement::MakeCircle({5000, 5000}, -300, kTop, 10));
  // Meets the circle at its leftmost point, 5000 - 300 = 4700, so the negative radius must count
  // as 300. The chords may shift the place by some mils, hence the match on "470" alone.
  journey.board.AddTrace({}, {{{4600, 5000}}, {{4800, 5000}}});
  // Stays outside the circle and crosses only the trace before it, at (4620, 5000): two traces
  // without a net must not pass for one net.
  journey.board.AddTrace({}, {{{4620, 4900}}, {{4620, 5100}}});
  EXPECT_THAT(journey.CheckBothSides(),
              testing::IsSupersetOf({HasSubstr("err6 2 4620,5000"), HasSubstr("err6 2 470")}));
}

TEST(ClearanceCheck, ArcsCirclesAndDotsOfAPartAreCopperToo) {
  CheckJourney journey;
  Kernel& kernel = journey.kernel();
  const PinId pin = journey.board.AddPin({100, 100});
  const SymbolId symbol = kernel.GetComponent(pin.component)->symbol;
  const auto add = [&kernel, symbol](const SymbolElement& element, int link) {
    kernel.SetElementLink(symbol, *kernel.AddSymbolElement(symbol, element), link);
  };
  // The part stands at (100, 100), so the centre is (1100, 100). The trace at x = 1240 is 140 to
  // its right and meets the arc at 100 + sqrt(200² - 140²), about 243.
  add(SymbolElement::MakeArc({{1000, 0}, 200, 0, 360}, kTop, 10), -1);  // A quarter turn.
  add(SymbolElement::MakeCircle({3000, 0}, 200, kTop, 10), 0);
  // A line without length is a dot of copper 30 wide. The circle of radius 1 after it must be seen
  // just as well.
  add(SymbolElement::MakeLine({5000, 0}, {5000, 0}, kTop, 30), 0);
  add(SymbolElement::MakeCircle({7000, 0}, 1, kTop, 30), 0);
  journey.AddTrace({1240, 0}, {1240, 400}, kTop);
  journey.AddTrace({3100, -300}, {3100, 500}, kTop);
  journey.AddTrace({5100, 0}, {5100, 200}, kTop);
  journey.AddTrace({7100, 0}, {7100, 200}, kTop);

  ASSERT_TRUE(journey.Play("pick 105 15\npick \"Run check\""));
  const auto marks = kernel.Texts(WithBits(kTextErrorMark)).ToVector();
  for (const Point crossing : {Point{1240, 243}, Point{3100, 300}, Point{3100, -100},
                               Point{5100, 100}, Point{7100, 100}}) {
    EXPECT_TRUE(std::ranges::any_of(marks,
                                    [crossing](const FreeText& mark) {
                                      return mark.text.ends_with("err6") &&
                                             Distance(mark.at, crossing) < 5;
                                    }))
        << crossing.x << "," << crossing.y;
  }
}

TEST(ClearanceCheck, ChordsStayWithinTheToleranceOfTheirArc) {
  // Half a turn clockwise, from 90 degrees to -90. The chords are expected the other way round,
  // from the bottom (100, -800) up to the top (100, 1200).
  const Arc arc{.centre = {100, 200}, .radius = 1000, .start = 360, .sweep = -720};
  const std::vector<Segment> chords = ArcToChords(arc, 4);
  // Eighteen chords turn 10 degrees each and stray 1000 * (1 - cos 5°), about 3.8, from the arc.
  // Seventeen would stray about 4.3, beyond the tolerance of 4.
  EXPECT_EQ(chords.size(), 18U);
  EXPECT_EQ(chords.front().from, (Point{100, -800}));
  EXPECT_EQ(chords.back().to, (Point{100, 1200}));
  for (const Segment& chord : chords) {
    EXPECT_GT(Distance(arc.centre, chord), 995);
    // The arc bulges to the right of its centre; a sweep taken with the wrong sign would go below
    // x = 100.
    EXPECT_GE(chord.to.x, 100);
  }
}

TEST(ClearanceCheck, TheWindowIsPlacedSizedMovedAndSwitched) {
  CheckJourney journey;
  journey.AddTrace({900, 1000}, {1100, 1000}, kTop);
  journey.AddTrace({1000, 900}, {1000, 1100}, kTop);
  // Gives the number of marks after a fresh run. The only violation is the crossing at (1000,
  // 1000), so 1 means that it is checked and 0 that the window shuts it out.
  const auto after = [&journey](const std::string& script) {
    EXPECT_TRUE(journey.Play(script));
    return journey.CheckBothSides().size();
  };

  EXPECT_EQ(after("pick 39 13\nexpect \"Window Undefined\""), 1U);
  // F10 gives up after the first corner, so there is still no window and the whole board is
  // checked.
  EXPECT_EQ(after("pick 35 6\nexpect \"Place Window\"\nclick 0 0\nkey F10"), 1U);
  EXPECT_EQ(after("pick 35 6\nclick 0 0\nclick 800 800"), 0U);
  // F10 drops the new size and the window still ends at 800. With F9 in the next step the same
  // move is kept, and the window then reaches the crossing.
  EXPECT_EQ(after("pick 35 6\nkey F6\nmove 1200 1200\nkey F10"), 0U);
  EXPECT_EQ(after("pick 35 6\nkey F6\nmove 1200 1200\nkey F9"), 1U);
  // The cursor carries the far corner: the window of 1200 a side now starts at (1300, 1300), past
  // the crossing.
  EXPECT_EQ(after("pick 35 6\nkey F5\nclick 2500 2500"), 0U);
  EXPECT_EQ(after("pick 39 11"), 1U);
  EXPECT_EQ(after("pick 39 13"), 0U);

  // Moved to start at (800, 800), then sized backwards: it keeps 200 mils a side.
  EXPECT_EQ(after("pick 35 6\nkey F5\nmove 2000 2000\nkey F6\nclick 0 0"), 1U);
}

TEST(ClearanceCheck, SettingsSurviveARestartAndReachTheProcessor) {
  CheckJourney journey;
  // The test types are switched off before leaving and are still off on return. With neither a
  // layer nor a type chosen, the complaint is about the layer; the one about types shows once a
  // layer is ticked.
  ASSERT_TRUE(journey.Play(R"(
    pick "Run check"
    expect "No layer(s) selected for CLEARANCE CHECK"
    pick 37 9
    expect "Allowed Clearance TRACE to TRACE test"
    type ".012"
    pick 38 9
    type "1.5"
    pick 36 11
    pick 37 11
    pick 38 11
    pick "To LAYOUT"
    pick "Check"
    pick "Run check"
    expect "No layer(s) selected for CLEARANCE CHECK"
    pick 105 15
    pick "Run check"
    expect "No test type selected"
    pick 37 13
    expect "C >.012\""
    pick 38 13
    pick "Run check"
    expect "All selected layers CHECKED"
  )"));
  // Typed as .012 inches, the clearance reaches the processor in mils.
  EXPECT_THAT(journey.Read(journey.Path("CHECK.PRM")), EndsWith("C_ERR.TMP\r\nGX=8\r\nGT=12\r\n"));
}

TEST(ClearanceCheck, AProcessorThatFailsIsNeverTakenForACleanLayer) {
  // The `s` suffix keeps the zero bytes; without it the string would end at the first one. No
  // value at all means that the processor writes no file and fails.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, "Disk Error Reading Check Dbase"},
      {"", "Disk Error Reading Check Dbase"},
      {"\6\0\1\0\1\0\0\0\0\0"s, "Disk Error Reading Check Dbase"},
      {"\0\0\xFE\xFF\0\0"s, "No memory to execute CHECK"},
      {"\0\0\1\0\0\0"s, "Only first 100 erros reported"},
  };
  for (const auto& [report, complaint] : cases) {
    // The first layer is clean, and its report must not pass for that of the second.
    std::string path;
    // The processor's first call takes this report and puts the one under test in its place for
    // the second call.
    std::optional<std::string> next = std::string(6, '\0');
    const ChildEntry child = [&](FileSystem& files, TextScreen&, const auto&) {
      const auto bytes = std::exchange(next, report);
      return bytes && files.WriteFile(path, *bytes) ? 0 : 1;
    };
    CheckJourney journey({.board = "NEWBOARD.ALA", .programs = {{"BOFRIMAN", child}}});
    // The path can be had only from a finished journey. The processor holds `path` by reference
    // and first runs at "Run check", when it is filled in.
    path = journey.Path("C_ERR.TMP");

    ASSERT_TRUE(journey.Play("pick 105 15\npick 105 4\npick \"Run check\""));
    EXPECT_THAT(journey.MessageLine(), HasSubstr(complaint + "  <ENTER>"));
  }
}

TEST(ClearanceCheck, ALayerWhoseFilesCannotBeMadeKeepsItsTick) {
  CheckJourney journey;
  const auto obstacle = journey.LinuxPath(journey.Path("C_TRC.TMP"));
  // A directory of that name keeps the file from being written.
  std::filesystem::create_directory(obstacle);
  ASSERT_TRUE(journey.Play("pick 105 15\npick \"Run check\"\nexpect \"ERR: \""));

  std::filesystem::remove(obstacle);
  // No layer is picked again: the run succeeds only if the tick has outlasted the error.
  EXPECT_TRUE(journey.Play("pick \"Run check\"\nexpect \"All selected layers CHECKED\""));
}

}  // namespace
}  // namespace etchwork::check
