/*
 * Checks a table keyed by ids against std::map, which serves as the model for insertion, removal,
 * lowest free number and order of walking. A long random run compares the two after each step. A
 * second test fills the table up to the greatest number a word can hold and looks at the answers
 * on that edge.
 */
#include "host/board/id_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "kernel/ids.h"

namespace etchwork::host {
namespace {

TEST(IdTable, AgreesWithAnOrderedMap) {
  IdTable<NetId, int> table;
  std::map<int, int> model;
  std::minstd_rand random;
  for (int step = 0; step < 3000; ++step) {
    // Gives -100 to 199, so negative numbers, zero and many repeats all occur. The generator has
    // its default seed, so each run sees the same sequence.
    const int number = static_cast<int>(random() % 300) - 100;
    if (step % 5 == 0) {
      ASSERT_EQ(table.Erase(NetId(number)), model.erase(number) == 1);
    } else {
      // Zero is no valid id. It is tested first so that the model never receives it. For a number
      // already present both sides refuse and keep the old value, which the walk at the end would
      // show.
      ASSERT_EQ(table.Insert(NetId(number), step) != nullptr,
                number != 0 && model.emplace(number, step).second);
    }
    int lowest_free = 1;
    while (model.contains(lowest_free)) ++lowest_free;
    // The search for a free number begins at 1, whatever negative ids are in use.
    ASSERT_EQ(table.LowestFree(), NetId(lowest_free));
  }

  using Pairs = std::vector<std::pair<int, int>>;
  Pairs walked;
  for (const auto& [id, value] : table) walked.emplace_back(id.number(), value);
  // The map is sorted, so the table must also be walked in ascending order, with negative ids
  // first.
  EXPECT_EQ(walked, Pairs(model.begin(), model.end()));
}

TEST(IdTable, EndsWithTheRangeOfAWord) {
  IdTable<NetId, int> table;
  for (int number = 1; number <= kGreatestWord; ++number) table.Insert(NetId(number), 0);
  EXPECT_FALSE(table.LowestFree());
  EXPECT_FALSE(table.Insert(NetId(kGreatestWord + 1), 0));
  EXPECT_EQ(table.FirstFrom(NetId(kGreatestWord)), NetId(kGreatestWord));
  EXPECT_FALSE(table.FirstFrom(NetId(kGreatestWord + 1)));

  table.Erase(NetId(100));
  // The argument is the greatest number that may be given: 100 is free but lies above 99.
  EXPECT_FALSE(table.LowestFree(99));
}

}  // namespace
}  // namespace etchwork::host
