/*
 * Compares numbers turned into text or packed bytes, and read back, with literal tables. Printing
 * and parsing are tested apart, while packed reals also have to come back unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "platform/number_text.h"
#include "platform/packing.h"

namespace etchwork {
namespace {

using namespace std::string_view_literals;

TEST(NumberText, HasSevenDigitsAndNoZeroBeforeThePoint) {
  // The first character is the sign, a blank or a minus. Seven digits are kept, so 9999999.6 would
  // round to eight and takes the exponent form instead, while 0.3F, about 0.30000001 as a double,
  // still prints as .3.
  const std::pair<double, std::string_view> cases[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {1200, " 1200"},
      {0.25, " .25"},
      {-0.003, "-.003"},
      {0.3F, " .3"},
      {2.0 / 3, " .6666667"},
      {9999999, " 9999999"},
      {9999999.6, " 1E+07"},
      {-1.5e7, "-1.5E+07"},
      {2.5e-9, " 2.5E-09"},
      {NAN, " 0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
}

TEST(MaskText, RoundsAndAligns) {
  // The double nearest to 1.005 lies just below it, yet 1.01 is wanted, so rounding the exact
  // binary value is not enough. A result too wide for its mask, such as 9.96 rounded to 10.0, is
  // printed in full behind a percent sign.
  const std::tuple<std::string_view, double, std::string_view> cases[] = {
      {"####.###", 12.3456, "  12.346"},
      {"##.##", 1.005, " 1.01"},
      {"##.##", -0.5, "-0.50"},
      {"#.##", -0.5, "-.50"},
      {".###", 0.02, ".020"},
      {"##.#", -0.01, " 0.0"},
      {"### ", 2.5, "  3 "},
      {"#.#", 9.96, "%10.0"},
  };
  for (const auto& [mask, value, text] : cases) EXPECT_EQ(MaskText(mask, value), text);
}

TEST(TextValue, ReadsAsFarAsThereIsANumber) {
  const std::pair<std::string_view, double> cases[] = {
      {"  12abc", 12}, {"-.5", -0.5}, {"+3.", 3}, {"1.5D2", 150}, {"2e-1x", 0.2}, {"7E", 7},
      {"1.2.3", 1.2},  {"0x10", 0},   {"inf", 0}, {"E5", 0},      {"-", 0},       {"", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(TextValue(text), value) << text;
  EXPECT_TRUE(std::isfinite(TextValue("1E9999")));
}

TEST(Packing, RealsAreInMicrosoftBinaryFormat) {
  // The last byte is the exponent: 81 hex for 1, and 8A for 1000, which is 1.953125 times 2 to the
  // 9th. The sign is the top bit of the third byte.
  const std::pair<float, std::string_view> cases[] = {
      {1, "\x00\x00\x00\x81"sv},    {-0.5, "\x00\x00\x80\x80"sv}, {1000, "\x00\x00\x7A\x8A"sv},
      {0.3F, "\x9A\x99\x19\x7F"sv}, {0, "\x00\x00\x00\x00"sv},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(*PackReal(value), bytes);
    EXPECT_EQ(UnpackReal(bytes), value);
  }
  // The format ends near 1.7E38, sooner than an IEEE float. A value too small for it becomes zero,
  // one too large is refused.
  EXPECT_EQ(*PackReal(1e-40), std::string(4, '\0'));
  EXPECT_FALSE(PackReal(2e38));
  EXPECT_TRUE(std::isfinite(UnpackReal("\xFF\xFF\xFF\xFF")));
}

TEST(Packing, WordsAreSignedWithTheLowByteFirst) {
  EXPECT_EQ(PackWord(-2), "\xFE\xFF");
  EXPECT_EQ(UnpackWord("?\x00\x80"sv, 1), -32768);
  // The missing high byte counts as zero, which gives 254 and not -2.
  EXPECT_EQ(UnpackWord("?\xFE", 1), 254);
  EXPECT_EQ(UnpackWord("?", 5), 0);
}

}  // namespace
}  // namespace etchwork
