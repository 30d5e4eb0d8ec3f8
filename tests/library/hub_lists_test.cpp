// RAVOTS: the lists on the text screen and on the printer.

#include <algorithm>

#include "library/hub_fixture.h"
#include "support/disk_limit.h"

namespace etchwork {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The tests compare the lists of symbols, pads and components with the text screen or with the
// bytes sent to the printer. Pages counts form feeds, which works because a printed page ends with
// one, even when the printing is cut short.
int Pages(const std::string& printed) { return std::ranges::count(printed, '\f'); }

TEST(HubLists, ShowsTenPadsToAPageInTheChosenUnits) {
  HubJourney journey;
  // Eleven pads need a second page, and the square shape is on the last pad, so it shows up only
  // there.
  journey.kernel().SetPadShape(journey.AddSymbol("ROW", 11), 11, SetBits(kSquareMiddleLayers));
  ASSERT_TRUE(journey.Play(R"(
    pick 2 11
    pick 11 11
    field 100
    expect "Coordinates:  < mm >    Sizes:  <inch>"
    field 1
    expect " 10   22.860mm   1.270mm 0.072\"  0.061\"  0.055\"  0.063\"  0.074\"  0.036\"   2"
    field "Continue...."
    expect " 11   25.400mm"
    expect "Shape:     round   round   square  round   round"
  )"));
  EXPECT_THAT(journey.ScreenText(), Not(HasSubstr("22.860")));
  EXPECT_TRUE(journey.Play("field \"Continue....\"\n expect \"Symbol ( 1 of 1)\""));
}

TEST(HubLists, PrintsTheEntriesOfASchematicSymbol) {
  HubJourney journey;
  journey.kernel().SetParameter(kParamSide, 1);
  // On this side 500 units print as 1.000 inch, and the rotation 3 prints as 270, three quarter
  // turns.
  journey.kernel().AddSymbolEntry(journey.AddSymbol("GATE", 0), {500, 0}, {{-750, 1000}, 3});
  ASSERT_TRUE(journey.Play("pick 5 16\n field 1\n expect \"LIB MEMORY\""));

  const std::string printed = journey.PrinterBytes();
  // An octal escape takes at most three digits, so the second one is an escape followed by the
  // character 3. The B after the first escape C is the page length, as character code 66.
  EXPECT_THAT(printed, StartsWith("\033CB\0333$ LIBRARY SYMBOLS FILE:"));
  EXPECT_THAT(printed, EndsWith("Page: 1\r\n\r\nLOCAL LIBRARY SYMBOL  GATE    \r\n"
                                "Entry    X         Y          PAX       PAY    ROT\r\n\r\n"
                                "  1    1.000\"    0.000\"   -1.500\"    2.000\"   270\r\n"
                                "\r\n\r\n\r\n\f"));
}

TEST(HubLists, NoPrintedPageIsLongerThanThePaper) {
  HubJourney journey;
  // M has forty pads in the middle of short symbols, so page breaks must cope with entries of
  // uneven length.
  for (char name = 'A'; name <= 'Z'; ++name) journey.AddSymbol({&name, 1}, name == 'M' ? 40 : 1);
  ASSERT_TRUE(journey.Play("pick 5 16\n field 1"));

  int lines = 0;
  for (const char byte : journey.PrinterBytes()) {
    lines = byte == '\f' ? 0 : lines + (byte == '\n');
    ASSERT_LT(lines, 66);
  }
  EXPECT_EQ(Pages(journey.PrinterBytes()), 5);
}

TEST(HubLists, PrintsTheComponentsUntilF10) {
  HubJourney journey;
  const SymbolId symbol = journey.AddSymbol("DIP8");
  for (int number = 1; number <= 59; ++number) {
    journey.AddComponent("U" + std::to_string(number), symbol);
  }
  ASSERT_TRUE(journey.Play("pick 5 15"));
  // U59 stands alone under the second heading, so a full page holds 58 components.
  const std::string whole = journey.PrinterBytes();
  EXPECT_THAT(whole,
              EndsWith("Page: 2\r\n\r\n\r\n\r\n      Component-   U59        Device - undef.  "
                       "       Symbol - DIP8    \r\n\f"));

  ASSERT_TRUE(journey.Play("pick 0 13\n interrupt F10 100\n pick 5 15"));
  // Printer bytes pile up over the journey, so the first printout is cut off here.
  const std::string cut = journey.PrinterBytes().substr(whole.size());
  EXPECT_THAT(cut, HasSubstr("U1 "));
  EXPECT_THAT(cut, Not(HasSubstr("U58")));
  EXPECT_EQ(Pages(cut), 1);
}

TEST(HubLists, SaysWhenThePrinterIsNotReady) {
  HubJourney journey;
  const DiskLimit no_room(0);
  EXPECT_TRUE(journey.Play(R"(
    pick 5 15
    expect "Printer not ready "
    pick "Continue"
    expect "Start menu"
  )"));
}

}  // namespace
}  // namespace etchwork
