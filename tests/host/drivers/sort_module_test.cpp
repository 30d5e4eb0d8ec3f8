/*
 * Runs the sort module in a test kernel under both calling conventions. Items are stored by
 * number, sorted and read back as one string, in which a missing number shows as "- ".
 */
#include <gtest/gtest.h>

#include <string>

#include "support/test_kernel.h"

namespace etchwork {
namespace {

std::string Listing(Kernel& kernel, int count) {
  std::string listing;
  for (int number = 1; number <= count; ++number) {
    const auto item = kernel.GetItem(number);
    listing += item ? item->text + "=" + std::to_string(item->a) + " " : "- ";
  }
  return listing;
}

TEST(SortModuleTest, SortsByBytesKeepingEqualsInOrderAndGapsLast) {
  for (const Convention convention : {Convention::kByValue, Convention::kByReference}) {
    TestKernel kernel(convention);
    EXPECT_FALSE(kernel.AddItem(1, {"early"}));
    ASSERT_TRUE(kernel.LoadModule(SystemString::kUtilityModule, kSortModule));
    kernel.AddItem(1, {"\x8E", 1});
    kernel.AddItem(2, {"A10", 2});
    kernel.AddItem(4, {"A1", 4});
    kernel.AddItem(5, {"A10", 5, -7});
    kernel.AddItem(6, {"0", 6});
    EXPECT_FALSE(kernel.AddItem(0, {"none"}));

    // Sorting covers numbers 1 to 5, so the gap at 3 moves to 5 and item 6 stays put. \x8E comes
    // last as an unsigned byte; as a signed one it would come first.
    kernel.SortItems(5);
    EXPECT_EQ(Listing(kernel, 7), "A1=4 A10=2 A10=5 \x8E=1 - 0=6 - ");
    EXPECT_EQ(kernel.GetItem(3)->b, -7);

    kernel.SetItemValues(1, {"", 8});
    kernel.SetItemValues(2, {"B", 9});
    EXPECT_EQ(Listing(kernel, 2), "A1=8 B=9 ");

    ASSERT_TRUE(kernel.LoadModule(SystemString::kUtilityModule, kSortModule));
    EXPECT_EQ(Listing(kernel, 1), "- ");
  }
}

}  // namespace
}  // namespace etchwork
