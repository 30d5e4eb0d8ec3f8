/*
 * Checks allocation and bounded moves in extended memory, where sizes count kilobytes, offsets
 * count bytes and handle 0 means no block.
 */
#include "kernel/xms.h"

#include <gtest/gtest.h>

#include <array>

namespace etchwork {
namespace {

TEST(Xms, GivesOnlyWhatIsFree) {
  EXPECT_FALSE(XmsInit(ExtendedMemory(0)));

  ExtendedMemory memory(10);
  const BlockHandle block = XmsAlloc(memory, 8);
  ASSERT_NE(block, 0);
  EXPECT_EQ(XmsAlloc(memory, 3), 0);
  EXPECT_TRUE(XmsFree(memory, block));
  EXPECT_FALSE(XmsFree(memory, block));
  // Ten fit again only if the freed eight join the two that were left.
  EXPECT_NE(XmsAlloc(memory, 10), 0);
}

TEST(Xms, MovesOnlyInsideABlock) {
  ExtendedMemory memory;
  const BlockHandle block = XmsAlloc(memory, 1);
  const std::array written{std::byte{1}, std::byte{2}};
  std::array<std::byte, 2> read{};

  EXPECT_TRUE(XmsWrite(memory, block, 1022, written));
  // The block has 1024 bytes: two from 1022 just fit, two from 1023 do not.
  EXPECT_FALSE(XmsWrite(memory, block, 1023, written));
  // In 32 bits this offset plus the length wraps round to 1, so comparing the plain sum with the
  // size would let it pass.
  EXPECT_FALSE(XmsRead(memory, block, 0xFFFFFFFF, read));
  EXPECT_FALSE(XmsRead(memory, 0, 0, read));
  EXPECT_TRUE(XmsRead(memory, block, 1022, read));
  EXPECT_EQ(read, written);
}

}  // namespace
}  // namespace etchwork
