// Slots, parameters, system strings, the text buffer and the search for files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/services/board_defaults.h"
#include "kernel/codes/menus.h"
#include "support/test_kernel.h"

namespace etchwork::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr SlotId kTools{2013};

class KernelStores : public testing::TestWithParam<Convention> {
 protected:
  TestKernel kernel_{GetParam()};
};

TEST_P(KernelStores, SlotElementsAreInsertedFoundChangedAndDeleted) {
  // Putting an element does not create the slot; a missing one is refused.
  EXPECT_FALSE(kernel_.PutSlotElement(kTools, {}));
  kernel_.CreateSlot(kTools, "TOOL");
  kernel_.PutSlotElement(kTools, {0, 0, 1, 35, 0});
  // Inserted at 1, this goes before the earlier element, which moves to index 2.
  kernel_.PutSlotElement(kTools, {1, 0, 2, 28, 1}, 1);

  EXPECT_EQ(kernel_.FindSlot(kTools)->name, "TOOL    ");
  EXPECT_EQ(kernel_.FindSlot(kTools)->element_count, 2);
  EXPECT_EQ(kernel_.GetSlotElement(kTools, 1), (SlotElement{1, 0, 2, 28, 1}));
  // The search compares the fourth value and begins at the given index: from 0 it finds 35 at 2,
  // and from 3 there is nothing left. The call with two values needs both to match, and the
  // element holds 35 and 0.
  EXPECT_EQ(kernel_.FindSlotElementByC(kTools, 0, 35), 2);
  EXPECT_FALSE(kernel_.FindSlotElementByC(kTools, 3, 35));
  EXPECT_FALSE(kernel_.FindSlotElement(kTools, 1, 35, 1));

  EXPECT_TRUE(kernel_.SetSlotElement(kTools, 2, -7, 9));
  EXPECT_TRUE(kernel_.DeleteSlotElement(kTools, 1));
  for (const int missing : {-1, 0, 2}) EXPECT_FALSE(kernel_.DeleteSlotElement(kTools, missing));
  EXPECT_THAT(kernel_.SlotElements(kTools), ElementsAre(SlotElement{0, 0, 1, -7, 9}));

  // Creating a slot that exists empties it and renames it. Names are cut or filled to eight
  // characters.
  kernel_.CreateSlot(kTools, "A LONG NAME");
  EXPECT_EQ(kernel_.FindSlot(kTools)->name, "A LONG N");
  EXPECT_THAT(kernel_.SlotElements(kTools), IsEmpty());
}

TEST_P(KernelStores, AFullSlotTakesNoMoreAndWalksOverItEnd) {
  // Filled directly in the state, so that the limit is reached without that many calls. A walk
  // must stop there although no refused element marks the end.
  kernel_.state.slots.Create(kTools).elements.resize(DataSlot::kMostElements);
  EXPECT_FALSE(kernel_.PutSlotElement(kTools, {}));
  EXPECT_EQ(std::ssize(kernel_.SlotElements(kTools)), DataSlot::kMostElements);
  EXPECT_FALSE(kernel_.FindSlotElementByC(kTools, DataSlot::kMostElements + 1, 0));
}

// The list has the same number as the slot, yet filling it makes no slot. The first insertion
// needs no CreateWorkList, which serves here to empty the list.
TEST_P(KernelStores, WorkListsAreApartFromSlots) {
  const WorkListId list(kTools.number());
  EXPECT_TRUE(kernel_.InsertWorkElement(list, {1, 2, 3, 4, 5}));
  EXPECT_FALSE(kernel_.FindSlot(kTools));
  EXPECT_TRUE(kernel_.SetWorkElement(list, 1, 6, 7));
  EXPECT_EQ(kernel_.FindWorkElement(list, 1, 6, 7), 1);
  EXPECT_EQ(kernel_.GetWorkElement(list, 1), (SlotElement{1, 2, 3, 6, 7}));
  kernel_.CreateWorkList(list);
  EXPECT_FALSE(kernel_.GetWorkElement(list, 1));
}

TEST_P(KernelStores, AWordParameterIsTwoBytesAndLeavesStatusAlone) {
  // Fails on purpose and leaves status 1. The last line of the test finds that status still there,
  // so none of the parameter calls between may touch it.
  kernel_.FindSlot(kTools);
  kernel_.SetParameterWord(kParamSymbolEditId, -10011);
  // As an unsigned word, -10011 is 55525, that is 216 * 256 + 229, and the low byte is stored
  // first.
  EXPECT_EQ(kernel_.GetParameter({198}), 229);
  EXPECT_EQ(kernel_.GetParameter({199}), 216);
  EXPECT_EQ(kernel_.GetParameterWord(kParamSymbolEditId), -10011);

  // 1023 is the last byte there is: 0x34 is kept, the high byte is dropped, and reading gives
  // zeros for it. Parameter -1 ignores the write and reads as 0.
  kernel_.SetParameterWord({1023}, 0x1234);
  kernel_.SetParameter({-1}, 5);
  EXPECT_EQ(kernel_.GetParameterWord({1023}), 0x34);
  EXPECT_EQ(kernel_.GetParameter({-1}), 0);
  EXPECT_EQ(kernel_.binding().event().status, 1);
}

TEST_P(KernelStores, TextsKeepEveryByteUpToTheSizeOfTheBuffer) {
  // The length 3 is needed, since without it the text would end at the zero byte.
  const std::string text = std::string("a\0b", 3) + std::string(300, 'x');
  kernel_.SetSystemString(SystemString::kPlotDriver, text);
  EXPECT_EQ(kernel_.GetSystemString(SystemString::kPlotDriver), text.substr(0, kTextBufferSize));
  EXPECT_EQ(kernel_.binding().event().x, 1) << "its block stays";

  kernel_.SetSystemString(SystemString{17}, "Lost");
  EXPECT_EQ(kernel_.GetSystemString(SystemString{17}), "");
}

TEST_P(KernelStores, FilesAreFoundInOrderAndWithoutExtension) {
  // The names are written out of order and in mixed case. The pattern finds them regardless of
  // case, and they come back sorted, in capitals and filled to eight characters; the file with the
  // other extension stays out.
  for (const char* name : {"DATA/b2.ala", "DATA/A.ALA", "DATA/A.FLA"}) kernel_.home.Write(name, "");
  EXPECT_THAT(kernel_.FindFiles("C:\\DATA\\*.ALA"), ElementsAre("A       ", "B2      "));
  EXPECT_THAT(kernel_.FindFiles("C:\\NOWHERE\\*.ALA"), IsEmpty());
}

// The text slot holds one size only, so size 1 is the board's own and size 7 falls back to the
// default of 70 by 70. The pad slot is missing altogether and is made anew from the default
// parameters, which carries the hole of 40 into its fourth element and into the pads in force.
TEST_P(KernelStores, ABoardsOwnSettingsComeIntoForceAndDefaultsFillTheGaps) {
  kernel_.CreateSlot(kTextSizeSlot, "TEXT");
  kernel_.PutSlotElement(kTextSizeSlot, {.c = TextSize{12, 200}.AsWord(), .d = 9});
  kernel_.DeleteSlot(kDefaultPadSlot);
  kernel_.SetParameter(kParamPadDefaults.hole, 40);
  EnsureBoardDefaults(kernel_.state);

  EXPECT_EQ(kernel_.GetTextSize(1), (TextSize{12, 200}));
  EXPECT_EQ(kernel_.GetParameter(ParamTextStroke(1)), 9);
  EXPECT_EQ(kernel_.GetTextSize(7), (TextSize{70, 70}));
  EXPECT_EQ(kernel_.GetSlotElement(kDefaultPadSlot, 4), (SlotElement{0, 0, 1, 0, 40}));
  EXPECT_EQ(kernel_.GetParameter(kParamPadsInForce.hole), 40);
  EXPECT_EQ(kernel_.GetSlotElement(kTraceWidthSlot, 16)->c, 150);
}

// The last word is the count of arguments, and 2 is right for a code and an id. The status is read
// before FindSlot, because that call sets a status of its own.
TEST_P(KernelStores, ACallByReferenceWithAWrongCountIsRefused) {
  Word code = static_cast<Word>(MenuCode::kCreateSlot);
  Word id = LowWord(kTools.number());
  Word count = 3;
  Word* const arguments[] = {&code, &id, &count};

  kernel_.host_kernel.CallByReference(Service::kMenuOp, arguments);
  EXPECT_EQ(kernel_.binding().event().status, 1);
  EXPECT_FALSE(kernel_.FindSlot(kTools));

  count = 2;
  kernel_.host_kernel.CallByReference(Service::kMenuOp, arguments);
  EXPECT_TRUE(kernel_.FindSlot(kTools));
}

INSTANTIATE_TEST_SUITE_P(, KernelStores,
                         testing::Values(Convention::kByValue, Convention::kByReference));

}  // namespace
}  // namespace etchwork::host
