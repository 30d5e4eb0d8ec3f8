/*
 * Plays scripted sessions against the aperture table editor, the check of a board against that
 * table, the printouts and the statistics. A script acts as the user, and the assertions then look
 * at what it left behind: files on the journey's disk, entries and slots in the kernel, cells of
 * the text screen or bytes sent to the printer. The steps of a test build on each other, because
 * an edited table or a finished census stays in the kernel for the next script.
 */
#include <algorithm>
#include <variant>

#include "host/services/kernel_state.h"
#include "host/services/screen_capture.h"
#include "modules/aperture_file.h"
#include "platform/text.h"
#include "postprocess/apertures/table_editor.h"
#include "postprocess/film_journey.h"
#include "support/disk_limit.h"

namespace etchwork::postprocess {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr char kStandardTable[] = "C:\\STANDARD.APT";
// Holds the chosen table's name without its extension, ended by CR LF.
constexpr char kSelection[] = "C:\\A_PER.PRM";

// The row that shows the text; 0 when none does.
int RowOf(const Journey& journey, std::string_view text) {
  // Rows count from 1, which leaves 0 free for a miss; the topmost match wins.
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    if (journey.text_screen().TextAt({row, 1}, 80).find(text) != std::string::npos) return row;
  }
  return 0;
}

// The usage is a set of bits that the census leaves in the table, so this is meaningful after a
// script has run the check.
int UsesOf(Journey& journey, int size) {
  return journey.kernel().GetApertureEntry(size, ApertureColumn::kUsage);
}

// A D-code is a capital D, a number from 10 to 999 and a star. What follows the star is ignored,
// but without the star there is no code.
TEST(ApertureTable, KnowsADCode) {
  const std::pair<std::string_view, std::optional<int>> kCases[] = {
      {"D10*", 10}, {"D999*", 999}, {"D10*rest", 10}, {"d10*", {}}, {"D9*", {}},
      {"D10", {}},  {"D1000*", {}}, {"D*", {}},       {"*", {}},    {"", {}}};
  for (const auto& [text, d_code] : kCases) EXPECT_EQ(ParseDCode(text), d_code) << text;
}

// Cell ids are the size plus an offset for the column: 307 is size 7 in the round column, and 855
// is size 255 in the square one (600 + 255). Searching D72* among the lines fails and among the
// squares leads to .062, so the column letter counts as well as the code.
TEST(ApertureTable, IsEditedSearchedAndSaved) {
  FilmJourney journey;
  ASSERT_TRUE(journey.Play(R"(
    pick 10 13
    field 5
    field 307
    type "D40*"
    field 8
    type "%"
    field 5
    type "nonsense"
    field 2000
    type "D9*"
    type "D72*"
    type "L"
    expect "D-code: D72* Line  not found"
    type ""
    field 2000
    type "D72*"
    type "S"
    expect ".062/ 1.575"
    field 2001
    type ".3"
    type ".250"
    field 1001
    field 855
    type "D999*"
    field 2002
    type "Y"
  )"));
  const std::string saved = journey.Read(kStandardTable);
  // A row is the size and then its line, round and square D-codes. The 40 typed into cell 307
  // therefore stands third in the row of size 7, and the row starting with 999 closes the file.
  EXPECT_THAT(saved, StartsWith("5,10,0,0\r\n7,0,40,0\r\n10,30,0,0\r\n"));
  EXPECT_THAT(saved, testing::EndsWith("255,0,0,999\r\n999,0,0,0\r\n"));

  {
    // The limit lasts for this block alone, so the save under another name further down has room
    // again.
    const DiskLimit full(20);
    ASSERT_TRUE(journey.Play(R"(
      field 2002
      type "Y"
      expect "writing file: STANDARD. <Enter> to cont."
      type ""
    )"));
  }
  // A save that breaks off must leave the earlier file byte for byte as it was.
  EXPECT_EQ(journey.Read(kStandardTable), saved);

  // Declining to overwrite leads to a prompt for a name. MUCHTOOLONG has 11 letters where a DOS
  // name has room for 8, so MINE is the name that counts.
  ASSERT_TRUE(journey.Play(R"(
    field 2002
    type "N"
    type "MUCHTOOLONG"
    type "MINE"
    field 1000
    field 100
    expect program BRELVAN
  )"));
  EXPECT_EQ(journey.Read("C:\\MINE.APT"), saved);
  EXPECT_EQ(journey.Read(kSelection), "MINE\r\n");
  // The slot keeps the name padded with blanks to eight characters, unlike the selection file.
  EXPECT_EQ(journey.kernel().FindSlot(kApertureTableSlot)->name, "MINE    ");
}

// A cell takes only what `ParseDCode` takes, and the help line under the screen says so while the
// cell is under the pointer or being typed into; the menu's fields of the same ids have no help.
TEST(ApertureTable, CellsSayOnTheHelpLineWhatTheyTake) {
  FilmJourney journey;
  // Captures a new frame at each call, since the help line follows from the state at that moment.
  const auto help_line = [&journey] {
    return std::get<host::TextFrame>(host::CaptureFrame(journey.state())).help_line;
  };
  ASSERT_TRUE(journey.Play("pick 10 13\n field 5\n field 607"));
  EXPECT_EQ(help_line(), "D10* to D999*");

  // Without its star the text is no D-code, so the entry stays 0 and the cell keeps its help.
  ASSERT_TRUE(journey.Play("type \"D40\""));
  EXPECT_EQ(journey.kernel().GetApertureEntry(7, ApertureColumn::kSquareFlash), 0);
  EXPECT_EQ(help_line(), "D10* to D999*");
  ASSERT_TRUE(journey.Play("field 1001"));
  EXPECT_EQ(help_line(), "");

  ASSERT_TRUE(journey.Play("field 1000"));
  // Puts the pointer on the menu's field 5 directly; in the editor the same id is the line cell of
  // size 5.
  journey.kernel().SetCurrentHotField(5);
  EXPECT_EQ(help_line(), "");
}

TEST(ApertureTable, ChosenAtTheStartIsReadAndAnUnreadableOneIsAskedForAgain) {
  FilmJourney journey;
  // With no selection on the disk the program has to ask for a table at the start.
  ASSERT_TRUE(journey.files().Remove(kSelection));
  journey.Write("C:\\CUT.APT", "5,10,0,0\r\n8,1");
  journey.Write("C:\\HUGE.APT", "");
  // Gives the file a length of 1 GiB; on a file system with sparse files this takes up hardly any
  // space.
  std::filesystem::resize_file(journey.LinuxPath("C:\\HUGE.APT"), 1 << 30);
  journey.Write("C:\\OTHER.APT", "9,77,0,0\r\n999,0,0,0\r\n");
  ASSERT_TRUE(journey.Play(R"(
    pick 10 13
    field "CUT"
    field "YES"
    expect "reading file: CUT.APT"
    key Space
    field "HUGE"
    field "YES"
    expect "6 / 1  reading file: HUGE.APT"
    key Space
    field "OTHER"
    field "YES"
    field 5
    field 2002
    type "Y"
  )"));
  // The saved table equals the one read. It has no row for size 5, so the first row of CUT.APT,
  // which was sound, did not survive the failed read.
  EXPECT_EQ(journey.Read("C:\\OTHER.APT"), "9,77,0,0\r\n999,0,0,0\r\n");
  EXPECT_EQ(journey.Read(kSelection), "OTHER\r\n");
}

// The low bits stand for plain uses: 1 for lines, 2 for round pads, 4 for square pads and 8 for
// vias. The same bits times 256 mark the use at the airgap size, so 256 belongs to a line and 512
// to a round pad or a bare hole.
TEST(ApertureTable, CensusMarksEveryUseAtItsSizeAndAtTheAirgapSize) {
  FilmJourney journey;
  Kernel& kernel = journey.kernel();
  journey.AddTrace(Anchor::At({0, 500}), Anchor::At({500, 500}), 14, journey.supply);
  const PinId square = journey.AddPad({900, 0}, {.component_layer = 220});
  kernel.SetPadShape(kernel.GetComponent(square.component)->symbol, 1, SetBits(kAllSquareBits));
  journey.AddPad({-900, 0}, {.hole = 125});
  kernel.CreateVia({100, 100});
  journey.AddElement(CopperAreaSymbol(2), SymbolElement::MakeLine({}, {9, 9}, Layer::kSolder, 21));
  journey.AddElement(kAirgapMaskSymbol, SymbolElement::MakeLine({}, {9, 9}, Layer::kSolder, 23));

  ASSERT_TRUE(journey.Play("pick 10 13\n field 1"));
  const std::pair<int, int> kUses[] = {{14, 1}, {21, 1},  {23, 256}, {55, 8},
                                       {62, 2}, {220, 4}, {125, 512}};
  // No airgap is set yet, so the trace of 14 has its plain bit alone, while the bare hole of 125
  // and the line of the airgap mask already carry airgap bits.
  for (const auto& [size, uses] : kUses) EXPECT_EQ(UsesOf(journey, size), uses) << size;

  // Column 24 is the one for traces. Size 14 has no D-code in the table and is shown on red; size
  // 13 has one and stays blue.
  const TextScreen::Cell missing = journey.text_screen().CellAt({RowOf(journey, ".014/"), 24});
  EXPECT_EQ(missing.character, 'S');
  EXPECT_EQ(missing.colours.background, kRed);
  EXPECT_EQ(journey.text_screen().CellAt({RowOf(journey, ".013/"), 24}).colours.background, kBlue);

  ASSERT_TRUE(journey.Play(R"(
    field 1000
    field 6
    type ".051"
    type ".050"
    field 1
    expect "With Airgap plot some sizes will exceed allowed range!"
  )"));
  // The airgap is added on both sides: 14 + 2 x 50 = 114 for the trace, and 125 + 100 = 225 for
  // the hole. The square pad would need 220 + 100 = 320, which is cut to 255, the case the warning
  // on the screen is about.
  EXPECT_EQ(UsesOf(journey, 114), 256);
  EXPECT_EQ(UsesOf(journey, 255), 1024);
  EXPECT_EQ(UsesOf(journey, 225), 512);
  const SlotElement kept = kernel.GetSlotElement(kApertureTableSlot, 1).value();
  // The slot keeps the airgap of both sides together, 2 x 50, and not the 50 that was typed.
  EXPECT_EQ(kept.b, 100);
  EXPECT_EQ(kept.d & 15, 1 + 4);

  // Leaves the program and enters it again: the airgap must come back from the slot.
  ASSERT_TRUE(journey.Play("field 1000\n field 100\n pick 10 13\n expect \".050\\\"/1.270mm\""));
}

TEST(ApertureTable, IsPrintedInPages) {
  FilmJourney journey;
  journey.AddTrace(Anchor::At({0, 500}), Anchor::At({500, 500}), 14, journey.supply);
  journey.kernel().SetParameter(kParamPrinter, 11);
  ASSERT_TRUE(journey.Play("pick 10 13\n field 5\n field 1006"));

  const std::string printed = journey.PrinterBytes();
  // An octal escape ends after three digits, so \0333 is the escape character followed by the
  // digit 3, and \102 and \044 are the numbers 66 and 36.
  EXPECT_THAT(printed, StartsWith("\033C\102\0333\044Design:  DEMO "));
  // With 255 sizes, five pages hold 47 + 4 x 49 = 243 of them, and the remaining 12 need a sixth.
  EXPECT_EQ(std::ranges::count(printed, '\f'), 6);  // 47 sizes, then 49 to a page.
  // The printer gets one byte for a frame character, so the text is converted before it is
  // compared.
  EXPECT_THAT(ToUtf8(printed),
              HasSubstr("│ .014/  .356║ undef │ S   │    │     │    ║       │     │     ║       │  "
                        "    │"));
}

// Each size that the board uses, with its D-codes and what it is used for; the airgap grows the
// traces, the board outline and the pads, but not the silk.
TEST(ApertureTable, PrintsTheUsedSizesOfTheCheckAsTheyStand) {
  FilmJourney journey;
  journey.AddTrace(Anchor::At({0, 500}), Anchor::At({500, 500}), 14, journey.supply);
  ASSERT_TRUE(journey.Play(R"(
    pick 10 13
    field 6
    type ".005"
    field 1
    field 1003
  )"));

  // S marks a size as it is drawn and A the size with the airgap on both sides: .005 makes 23 of
  // 13, 72 of 62 and 18 of 8. A D-code is listed even where its size is not used, like D72* at
  // .062, whereas undef stands where a use lacks its code.
  constexpr std::string_view kPage =
      R"(Design:  DEMO        Database check against Aperture Table file: STANDARD
Defined Airgap:   .005"/ .127mm   All sizes expressed in: <inch>/<mm>
╒════════════╦═════════════════════════════╦═══════════════════╦══════════════╕
│ APERTURE   ║D-CODE:     Used             ║D-CODE:  Used      ║D-CODE:  Used │
│   SIZE:    ║LINE        for:             ║ROUND    for:      ║SQUARE   for: │
│  inch/mm   ║       ┌─────┬────┬─────┬────╢PAD    ┌─────┬─────╢PAD    ┌──────┤
│            ║       │Trace│Text│Board│Silk║FLASH  │Comps│Vias ║FLASH  │Comps │
╞════════════╬═══════╪═════╪════╪═════╪════╬═══════╪═════╪═════╬═══════╪══════╡
│ .008/  .203║ D11*  │     │    │ S   │ S  ║       │     │     ║       │      │
│ .013/  .330║ D12*  │ S   │    │     │    ║       │     │     ║       │      │
│ .014/  .356║ undef │ S   │    │     │    ║       │     │     ║       │      │
│ .018/  .457║ undef │     │    │   A │    ║       │     │     ║       │      │
│ .023/  .584║ undef │   A │    │     │    ║       │     │     ║       │      │
│ .024/  .610║ undef │   A │    │     │    ║       │     │     ║       │      │
│ .062/ 1.575║ D17*  │     │    │     │    ║ D21*  │ S   │     ║ D72*  │      │
│ .072/ 1.829║       │     │    │     │    ║ undef │   A │     ║       │      │
│ .075/ 1.905║ D18*  │     │    │     │    ║ D22*  │ S   │     ║       │      │
│ .085/ 2.159║       │     │    │     │    ║ undef │   A │     ║       │      │
╘════════════╩═══════╧═════╧════╧═════╧════╩═══════╧═════╧═════╩═══════╧══════╛)";
  std::string expected = {kEscape, 'C', 66, kEscape, '3', 36};
  // The page is converted first, so that a frame character is a single byte and the loop can go
  // byte by byte; a line end becomes CR LF for the printer.
  for (const char character : FromUtf8(kPage)) {
    expected += character == '\n' ? std::string("\r\n") : std::string(1, character);
  }
  EXPECT_EQ(ToUtf8(journey.PrinterBytes()), ToUtf8(expected + "\r\n\f"));
}

TEST(ApertureTable, ListsEachPadAndHoleOnceAndTheVias) {
  FilmJourney journey;
  // Has the same sizes as the pad that the journey starts with, so the two share one entry, while
  // the six holes differ and fill up more than one page.
  journey.AddPad({300, 0}, kDrilledPad);
  for (int hole = 1; hole <= 6; ++hole) journey.AddPad({0, 100 * hole}, {.hole = hole});
  ASSERT_TRUE(journey.Play(R"(
    pick 10 13
    field 2
    expect ".062\"/ 1.575mm   .032\"/  .813mm M.L"
    field "Next page..."
  )"));
  EXPECT_EQ(RowOf(journey, "S.M"), 7);  // The last three of 35.

  // The listing comes from the via defaults of the journey: 55 mils are 1.397mm, the C.M size of
  // 60 is 1.524mm and the hole of 28 is .711mm.
  journey.kernel().CreateVia({100, 100});
  ASSERT_TRUE(journey.Play(R"(
    field "Continue...."
    field "Via holes specification"
    expect "1.397mm     aperture:         D20*"
    expect ".060\"/ 1.524mm   .028\"/  .711mm C.M"
  )"));
}

TEST(ApertureTable, StatisticsCountTheBoard) {
  FilmJourney journey;
  Kernel& kernel = journey.kernel();
  kernel.CreateVia({100, 100});
  journey.AddElement(kernel.GetComponent(journey.pin.component)->symbol,
                     SymbolElement::MakeLine({}, {9, 9}, Layer::kComponent, 10));
  // Mirroring swaps the sides of the component, so the line drawn on its component layer has to be
  // counted for the solder layer, which field 9 shows.
  kernel.SetComponentOrientation(journey.pin.component, {.mirrored = true});
  // One line on the component layer and three on the solder layer give the 75.00% (3) of field 10.
  for (const Layer layer : {Layer::kComponent, Layer::kSolder, Layer::kSolder, Layer::kSolder}) {
    journey.AddElement(CopperAreaSymbol(1), SymbolElement::MakeLine({}, {9, 9}, layer, 10));
  }

  ASSERT_TRUE(journey.Play(R"(
    pick 10 13
    field 7
    expect "HORIZ0NTAL: 4.000\"/101.60mm"
    expect "NUMBER OF PADS/HOLES IN THE BOARD:                  2"
    field 1
    field 8
  )"));
  EXPECT_EQ(RowOf(journey, "100.00% (1)"), RowOf(journey, "COMP.LAYER"));
  ASSERT_TRUE(journey.Play("field 1\n field 9"));
  EXPECT_EQ(RowOf(journey, "100.00% (1)"), RowOf(journey, "SOLD.LAYER"));
  ASSERT_TRUE(journey.Play("field 1\n field 10"));
  const int row = RowOf(journey, "75.00% (3)");
  // Two neighbouring cells fix the length of the bar: column 62 still belongs to it and column 63
  // does not.
  EXPECT_EQ(journey.text_screen().CellAt({row, 62}).colours.background, kRed);
  EXPECT_EQ(journey.text_screen().CellAt({row, 63}).colours.background, kCyan);
}

// The way out leads back to where the user came from: LAYOUT after the board editor, which gets no
// statistics, and JOVANTIK after the start menu.
TEST(ApertureTable, EachCallerGetsItsOwnPart) {
  Journey from_editor({.board = "DEMO.ALA"});
  ASSERT_TRUE(from_editor.Play("pick 0 9"));
  EXPECT_THAT(from_editor.ScreenText(), Not(HasSubstr("statistics")));
  EXPECT_EQ(RowOf(from_editor, "Return"), 15);
  ASSERT_TRUE(from_editor.Play("field 100\n expect program LAYOUT"));

  Journey from_start;
  ASSERT_TRUE(
      from_start.Play("field 10\n expect \"SETUP\"\n field 1000\n expect program JOVANTIK"));
}

}  // namespace

}  // namespace etchwork::postprocess
