// What the router does with the board and its own files before the first command and after the
// last.
#include "router/router_journey.h"

namespace etchwork::router {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The message, a key, and the way back to the board with nothing left in extended memory.
testing::AssertionResult EndsWith(RouterJourney& journey, const std::string& message) {
  testing::AssertionResult played =
      journey.Play("expect \"" + message + "\"\nkey Enter\nexpect program LAYOUT");
  // ASSERT_EQ returns void and does not compile in a function with a result, so this is only
  // expected. It compares with the default size and does not suit a journey with its own
  // extended_kilobytes.
  EXPECT_EQ(journey.extended_memory().FreeKilobytes(), ExtendedMemory::kDefaultKilobytes);
  return played;
}

TEST(RouterStart, ABadParameterFileIsNamedAndLeadsBackToTheBoard) {
  // 999 lies just below the lower limit of 1000. In the second file BEND 1000 is the limit itself,
  // and the message expected is the one on branches. The third number has 14 digits, more than 32
  // bits hold, and must still be told as out of range.
  const std::pair<std::string, std::string> cases[] = {
      {"BEND 999\r\n", "Number of bending points is outside range (1000 - 65000) <ENTER>"},
      {"BEND 1000\r\nBEND 5\r\nbranch 500\r\n", "Number of Branches is not defined <ENTER>"},
      {"NET 99999999999999\r\n", "Number of nets is outside range (100 - 10000) <ENTER>"},
  };
  for (const auto& [file, message] : cases) {
    RouterJourney journey;
    journey.Write("C:\\KESTRAVO.PRF", file);
    ASSERT_TRUE(journey.Play("expect \"" + message + "\"\nkey Enter"));
    EXPECT_TRUE(EndsWith(journey, "Insufficient direct memory   (ENTER)"));
  }
}

TEST(RouterStart, GoesOnWithoutAParameterFile) {
  RouterJourney journey;
  ASSERT_TRUE(journey.files().Remove("C:\\KESTRAVO.PRF"));
  EXPECT_TRUE(journey.Play(R"(
    expect "Can't open file to setup memory parameters. Use default."
    pick 4 9
    expect program LAYOUT
  )"));
}

TEST(RouterStart, NeedsExtendedMemory) {
  RouterJourney without({.extended_kilobytes = 0});
  EXPECT_TRUE(without.Play("expect \"Could not find XMS driver ...\""));

  RouterJourney too_little({.extended_kilobytes = 2000});
  EXPECT_TRUE(too_little.Play("expect \"Insufficient extended memory\"\nkey Enter"));
  EXPECT_EQ(too_little.extended_memory().FreeKilobytes(), 2000);
}

TEST(RouterStart, RefusesABoardThatItsTablesCannotHold) {
  RouterJourney many_components;
  many_components.SetTableSize("COMPONENT", 100);
  for (int count = 0; count < 100; ++count) many_components.board.AddPin({});
  EXPECT_TRUE(EndsWith(many_components, "Too big component reference number   (ENTER)"));

  RouterJourney many_nodes;
  many_nodes.SetTableSize("NODE", 500);
  // AddPin runs once and the vector repeats its result, so the net lists the same pin 500 times.
  // Repeats count as nodes too.
  many_nodes.board.AddNetOf(std::vector(500, many_nodes.board.AddPin({})));
  EXPECT_TRUE(EndsWith(many_nodes, "Too many net nodes   (ENTER)"));

  RouterJourney missing_pin;
  missing_pin.board.AddNetOf({{missing_pin.board.AddPin({}).component, 2}});
  EXPECT_TRUE(EndsWith(missing_pin, "Illegal component entry number   (ENTER)"));
}

TEST(RouterStart, AsksBeforeItDeletesASlantedTrace) {
  RouterJourney journey;
  const NetId net = journey.board.AddNet({{0, 0}, {1000, 100}});
  journey.board.AddTrace(net, {{{0, 0}}, {{1000, 100}}});
  constexpr std::string_view kQuestion = R"(
    expect "Non orthogonal segment is found !!!"
    key Space
    expect "Delete current branch (Y/N) ?"
  )";

  ASSERT_TRUE(journey.Play(std::string(kQuestion) + "key n"));
  ASSERT_TRUE(EndsWith(journey, "Non orthogonal segment   (ENTER)"));
  EXPECT_EQ(journey.Traces(net).size(), 1);

  // Answering n led out of the router with the trace in place, so it has to be started again from
  // the board. The answer y removes the net's only trace.
  ASSERT_TRUE(journey.Play("pick 29 12\n" + std::string(kQuestion) + "key y"));
  EXPECT_THAT(journey.Traces(net), IsEmpty());
}

TEST(RouterStart, DeletesNetsOfOnePinButNoBusAndCountsWhatIsConnected) {
  RouterJourney journey;
  const NetId lonely = journey.board.AddNet({{0, 500}});
  const NetId bus = journey.board.AddNetOf({});
  journey.kernel().SetNetFlags(bus, SetBits(kNetBus));
  // Four pins need three connections. The long track joins the first two pins and the track from
  // (500, 300) ends on it; the one from (700, -300) runs on the bottom layer and reaches (700, 0)
  // without a via, so it joins nothing. Two of three is 66.67 %.
  const NetId net = journey.board.AddNet({{0, 0}, {1000, 0}, {500, 300}, {700, -300}});
  journey.board.AddTrace(net, {{{500, 300}}, {{500, 0}}});
  journey.board.AddTrace(net, {{{0, 0}}, {{1000, 0}}});
  journey.board.AddTrace(net, {{{700, -300}, kBottom}, {{700, 0}}});

  ASSERT_TRUE(journey.Play(""));
  EXPECT_FALSE(journey.kernel().GetNet(lonely));
  EXPECT_TRUE(journey.kernel().GetNet(bus));
  EXPECT_THAT((std::vector{journey.Status(17), journey.Status(15), journey.Status(13),
                           journey.Status(11), journey.Status(7)}),
              ElementsAre("1", "3", "2", "66.67 %", "5"));
}

TEST(RouterStart, KeepsWithinAnOutlineOrElseWithinItsBox) {
  RouterJourney notched;
  // The notch reaches down to y -200 at x 500 and covers y 0 from x 300 to 700, so the straight
  // way between the pins is barred and the track must pass through the strip below the notch.
  notched.board.SetOutline(
      {{-100, -400}, {1100, -400}, {1100, 100}, {800, 100}, {500, -200}, {200, 100}, {-100, 100}});
  notched.board.AddNet({{0, 0}, {1000, 0}});
  ASSERT_TRUE(notched.Play(kRouteAll));
  EXPECT_TRUE(notched.IsSoundAndComplete());

  RouterJourney slanted;
  // The lower edge rises 100 over 1200, unlike the 45 degree edges of the notch. The box still
  // ends at x 1100, so the pin at 1300 is out of reach and one of the two connections stays open.
  slanted.board.SetOutline({{-100, -400}, {1100, -300}, {1100, 100}, {-100, 100}});
  slanted.board.AddNet({{0, 0}, {1000, 0}, {1300, 0}});
  ASSERT_TRUE(slanted.Play("expect \"Created an alternate board frame\"\nkey Space\npick 0 15"));
  EXPECT_EQ(slanted.Unrouted(), 1);
}

TEST(RouterEnd, GivesEveryJunctionItsPointOnce) {
  RouterJourney journey;
  const NetId net = journey.board.AddNet({{0, 0}, {1000, 0}, {300, 300}, {700, 300}});
  journey.board.AddTrace(net, {{{0, 0}}, {{1000, 0}}});
  journey.board.AddTrace(net, {{{300, 300}}, {{300, 0}}});
  journey.board.AddTrace(net, {{{700, 0}, kBottom, kVia}, {{700, 300}}});

  // The second quit finds the points that the first one put in. Had it added them again, 300,0 or
  // the via at 700,0 would stand twice in the first trace.
  for (const std::string_view step : {kQuit, kStartAgain, kQuit}) ASSERT_TRUE(journey.Play(step));
  EXPECT_EQ(journey.Traces(net).front(), "pin 0,0 top > 300,0 > via 700,0 > pin 1000,0");
  EXPECT_EQ(journey.ViaCount(), 1);
  EXPECT_EQ(journey.extended_memory().FreeKilobytes(), ExtendedMemory::kDefaultKilobytes);
}

TEST(RouterEnd, GivesAPointToATrackOnWhichTwoEarlierOnesEndTogether) {
  RouterJourney journey;
  const NetId net = journey.board.AddNet({{0, 0}, {1000, 0}, {300, 300}, {300, -300}});
  journey.board.AddTrace(net, {{{300, 300}}, {{300, 0}}});
  journey.board.AddTrace(net, {{{300, -300}}, {{300, 0}}});
  // Added last, so that both side tracks are already there. This is the track that back() returns
  // below, and 300,0 may appear in it just once.
  journey.board.AddTrace(net, {{{0, 0}}, {{1000, 0}}});

  ASSERT_TRUE(journey.Play(kQuit));
  EXPECT_EQ(journey.Traces(net).back(), "pin 0,0 top > 300,0 > pin 1000,0");
}

}  // namespace
}  // namespace etchwork::router
