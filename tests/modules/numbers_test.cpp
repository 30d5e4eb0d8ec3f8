/*
 * Tests the plain number helpers without a journey: formatting, taking a typed answer apart, and
 * the angle of a vector.
 */
#include <gtest/gtest.h>

#include "modules/angles.h"
#include "modules/answer.h"
#include "modules/units.h"

namespace etchwork {
namespace {

// The text is cut from the left to six characters unless a width is given, so 12345.6 loses its
// first digit and the huge value keeps just its last zeros and the point.
TEST(FormatNumber, RoundsAndDropsTheLeadingZero) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.5, 3, ".500"},        {12, 0, "12."},         {-0.25, 2, "-.25"},  {25.4, 1, "25.4"},
      {-3.14159, 3, "-3.142"}, {12345.6, 1, "2345.6"}, {0, 3, ".000"},      {0.0004, 3, ".000"},
      {0.0005, 3, ".001"},     {9.9996, 3, "10.000"},  {1e300, 0, "0000."},
  };
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FormatNumber(value, decimals), text);
  EXPECT_EQ(FormatNumber(12345.6, 1, 7), "12345.6");
}

// Without text before the first comma the tail is dropped too, so ",AB" gives two empty parts.
TEST(Answer, IsPartedAtItsFirstComma) {
  const struct {
    const char* typed;
    const char* head;
    const char* tail;
  } cases[] = {
      {"", "", ""},        {",", "", ""},         {"AB,", "", ""},          {",AB", "", ""},
      {"AB,C", "AB", "C"}, {"A,B,C", "A", "B,C"}, {"ABCDEF", "ABCDEF", ""},
  };
  for (const auto& [typed, head, tail] : cases) {
    EXPECT_EQ(Answer{typed}.Head(), head) << typed;
    EXPECT_EQ(Answer{typed}.Tail(), tail) << typed;
  }
  // The head is cut to four characters; the name is padded with blanks to eight.
  EXPECT_EQ(Answer{"ABCDEF"}.AnswerHead(), "ABCD");
  EXPECT_EQ(Answer{"ABCDEF"}.AnswerName(), "ABCDEF  ");
}

TEST(Answer, TellsNumbersFromOtherTexts) {
  for (const char* typed : {"-.5", "D12", "+3."})
    EXPECT_FALSE(Answer{typed}.NumberError()) << typed;
  for (const char* typed : {"", "1.2.3", "1-2", "1,2", " 1"}) {
    EXPECT_FALSE(Answer{typed}.Number()) << typed;
  }
  EXPECT_EQ(Answer{"-.5"}.Number(), -0.5);
}

TEST(AngleOfVector, StaysBelowAFullTurn) {
  EXPECT_DOUBLE_EQ(AngleOfVector(0, 0), 90);
  EXPECT_DOUBLE_EQ(AngleOfVector(-1, 0), 180);
  EXPECT_DOUBLE_EQ(AngleOfVector(0, -5), 270);
  EXPECT_DOUBLE_EQ(AngleOfVector(1, -1), 315);
  // The angle is so little below 360 that a double rounds it to 360, which has to come out as 0.
  EXPECT_DOUBLE_EQ(AngleOfVector(1, -1e-20), 0);
}

}  // namespace
}  // namespace etchwork
