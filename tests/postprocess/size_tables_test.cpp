/*
 * Edits the size tables through the screen fields of YARDELO and then reads the slots back from
 * the kernel to see what was kept. One test goes on from the edited table to a finished film, and
 * the others start the editor directly. Values are typed in inches or millimetres but stored as
 * small whole numbers, some of them two to a field, so the expected numbers are packed forms of
 * what was typed. Input that is out of range or unreadable must leave the earlier value in place.
 */
#include "postprocess/film_journey.h"
#include "support/few_sizes_table.h"

namespace etchwork::postprocess {
namespace {

SlotElement Kept(Journey& journey, SlotId slot, int position) {
  return journey.kernel().GetSlotElement(slot, position).value();
}

TEST(SizeTables, ANewOutlineWidthReachesTheFilm) {
  FilmJourney journey;
  ASSERT_TRUE(journey.Play(R"(
    pick 10 14
    field 4
    field 1
    type ".010"
    expect "D30*"
    field 100
    field 7
    expect program BRELVAN
  )"));
  ASSERT_TRUE(journey.StartBatch());
  ASSERT_TRUE(journey.Play("pick 40 1"));
  ASSERT_TRUE(journey.Generate());
  EXPECT_THAT(journey.Read(FilmJourney::FilmPath(2)), testing::HasSubstr("D30*"));
}

TEST(SizeTables, TakeWhatIsInRangeAndKeepTheRest) {
  Journey journey({.board = "NEWBOARD.ALA", .program = "YARDELO", .files = {kFewSizesTable}});
  // The 3 in the upper byte is there to be preserved: typing .255 replaces the lower byte alone
  // and gives 0x3FF.
  journey.kernel().SetSlotElement(kTraceWidthSlot, 2, 0x300 + 8, 0);
  const int first_width = Kept(journey, kTraceWidthSlot, 1).c;
  const int pad_shapes = Kept(journey, kDefaultPadSlot, 1).c;
  ASSERT_TRUE(journey.Play(R"(
    field 1
    field 1
    type "0"
    field 2
    type ".255"
    expect "None"
    field 100
    field 2
    field 1
    type ".006"
    field 1
    type ".601"
    field 11
    type ".400"
    field 20
    field 3
    field 1
    type "0"
    field 3
    type ".062"
    field 3
    type "wide"
    field 103
    expect "D72*"
    field 5
    field 5
    field 7
    type ".020"
    field 100
    field 7
    expect program JOVANTIK
  )"));
  EXPECT_EQ(Kept(journey, kTraceWidthSlot, 1).c, first_width);
  EXPECT_EQ(Kept(journey, kTraceWidthSlot, 2).c, 0x3FF);
  // The upper byte counts steps of .006 and the lower one steps of .004, so .006 and .400 become 1
  // and 100. The .601 lies above 100 * .006 and is refused.
  EXPECT_EQ(Kept(journey, kTextSizeSlot, 1).c, 0x100 + 100);
  EXPECT_EQ(Kept(journey, kTextSizeSlot, 7).d, 20);
  EXPECT_EQ(Kept(journey, kDefaultPadSlot, 1).d, 0);
  // The word typed last is ignored, which leaves 62, and field 103 flips the bit of value 4 in the
  // shapes.
  EXPECT_EQ(Kept(journey, kDefaultPadSlot, 3), (SlotElement{.b = 1, .c = pad_shapes ^ 4, .d = 62}));
}

TEST(SizeTables, TakeTheLimitsThatTheyOfferInMillimetres) {
  Journey journey({.board = "NEWBOARD.ALA", .program = "YARDELO"});
  journey.kernel().SetParameter(kParamInchUnits, 0);
  ASSERT_TRUE(journey.Play(R"(
    field 2
    field 1
    type "15.24"
    field 11
    type ".10"
    field 20
    field 4
    field 2
    type ".025"
    field 100
    field 7
  )"));
  // 15.24 mm is exactly .600 inch, or 100 steps. The .10 mm is slightly less than one step of .004
  // inch, so it has to be rounded to 1 and not refused as too small.
  EXPECT_EQ(Kept(journey, kTextSizeSlot, 1).c, 100 * 0x100 + 1);
  EXPECT_EQ(Kept(journey, kSilkSlot, 1).d, 1);
}

TEST(SizeTables, AnUnreadableApertureTableLeavesTheOneInUse) {
  // The first row could be read, yet its 99 must not reach entry 5, because the second row cannot.
  Journey journey({.program = "YARDELO", .files = {{"C:\\CUT.APT", "5,99,0,0\r\n\x01\xFF"}}});
  ASSERT_TRUE(journey.Play("field 6\n field \"CUT\"\n field \"YES\"\n expect \"undef.\""));
  EXPECT_EQ(journey.kernel().GetApertureEntry(5, ApertureColumn::kLine), 10);
  EXPECT_THAT(journey.Read("C:\\A_PER.PRM"), testing::StartsWith("STANDARD"));
}

}  // namespace

}  // namespace etchwork::postprocess
