// How dimensions write their measures, and how their settings are kept.

#include <gtest/gtest.h>

#include "editing/dimensions/dimension_settings.h"

namespace etchwork::editing::dimensions {
namespace {

// Checks, from tables of cases, the plain functions behind dimensions: how a measure becomes text,
// which settings lines are accepted, and how an arrow's inches become whole numbers. None of them
// needs a board or an editor.
TEST(DimensionValues, DecimalsThatAreAllZeroGoWithTheirPoint) {
  const struct {
    double value;
    ValueStyle style;
    std::string text;
  } cases[] = {
      {1.5, {3, true}, "1.500"},      {1.5, {0, true}, "2"},    {0.5, {0, true}, ".500"},
      {0.5, {0, false}, ".50"},       {12.7, {0, false}, "13"}, {2.0, {3, true}, "2"},
      {0.0004, {0, true}, ""},        {90, {0, true}, "90"},    {1.25, {4, false}, "1.2500"},
      {1234.5, {1, false}, "1234.5"}, {0.1, {2, true}, ".10"},
  };
  for (const auto& [value, style, text] : cases) {
    EXPECT_EQ(FormatDimensionValue(value, style), text) << value << " " << style.decimals;
  }
}

TEST(DimensionValues, AFileOutsideTheRangesCountsAsUnreadable) {
  const DimensionSettings defaults;
  EXPECT_EQ(ParseDimensionSettings(" 1 , 1 , 0 , 0 , .2 , .025 \r\n"), defaults);
  EXPECT_EQ(ParseDimensionSettings("7,2,4,1,1,.5"), (DimensionSettings{7, 2, 4, true, 1, 0.5}));
  // Most of these differ from the default line in one field. The limits themselves are valid: the
  // line above is accepted with 4 decimals and a half width of .5, while 5 and .51 are refused
  // here.
  for (const char* text :
       {"", "1,1,0,0,.2", "1,1,0,0,.2,0", "1,1,0,0,0,.025", "0,1,0,0,.2,.025", "1,8,0,0,.2,.025",
        "1,1,5,0,.2,.025", "1,1,1.5,0,.2,.025", "1,1,0,2,.2,.025", "1,1,0,0,1.2,.025",
        "1,1,0,0,.2,.51", "1,1,-1,0,.2,.025"}) {
    EXPECT_EQ(ParseDimensionSettings(text), std::nullopt) << text;
  }
  EXPECT_EQ(FormatDimensionSettings({2, 3, 1, true, 0.5, 0.0625}),
            " 2 , 3 , 1 , 1 , .5 , .0625 \r\n");
}

TEST(DimensionValues, ArrowsAreWholeMilsAndWholeRatios) {
  const struct {
    double length;
    double half_width;
    int mils;
    int ratio;
  } cases[] = {{0.2, 0.025, 25, 8},
               {0.3, 0.1, 100, 3},
               {0.5, 0.05, 50, 10},
               {0.1, 0.03, 30, 3},
               {1, 1e-12, 0, 1000000000}};
  for (const auto& [length, half_width, mils, ratio] : cases) {
    // The ratio is length over half width, rounded: .1 / .03 gives 3, and .3 / .1, which falls
    // just under 3 in binary, must not drop to 2. It comes from the unrounded width, so 0 mils do
    // no harm, and is capped at 1000000000 to fit an int.
    const ArrowSize size = ArrowSizeOf({.arrow_length = length, .half_width = half_width});
    EXPECT_EQ(size.half_width, mils) << length << " " << half_width;
    EXPECT_EQ(size.ratio, ratio) << length << " " << half_width;
  }
}

}  // namespace
}  // namespace etchwork::editing::dimensions
