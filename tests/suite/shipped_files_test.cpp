/*
 * Checks which shipped files FurnishHome copies into a home that already holds some of them.
 */
#include "suite/shipped_files.h"

#include <gtest/gtest.h>

#include "support/temporary_directory.h"

namespace etchwork {
namespace {

TEST(FurnishHome, AddsWhatIsMissingAndRefreshesOnlyTheMenuSets) {
  const TemporaryDirectory shipped;
  for (const char* file : {"SETUP.PRM", "LIB/DIP14.LAY", "LIB/DIP16.LAY", "menus/LAYOUT.MEN",
                           "menus/README.md", "tour.script"}) {
    shipped.Write(file, "shipped");
  }
  const TemporaryDirectory home;
  home.Write("lib/dip14.lay", "mine");
  home.Write("LAYOUT.MEN", "of an older version");

  ASSERT_EQ(FurnishHome(home.path(), shipped.path()), std::nullopt);
  EXPECT_EQ(home.Read("SETUP.PRM"), "shipped");
  EXPECT_EQ(home.Read("LAYOUT.MEN"), "shipped");
  EXPECT_EQ(home.Read("lib/DIP16.LAY"), "shipped");
  EXPECT_EQ(home.Read("lib/dip14.lay"), "mine");
  EXPECT_TRUE(std::filesystem::is_directory(home.path() / "DATA"));
  // The six are SETUP.PRM, LAYOUT.MEN, DATA, lib and the two layouts in it. A second LIB beside
  // lib, or a copy of README.md or tour.script, would raise the count.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(home.path()), {}), 6);
}

}  // namespace
}  // namespace etchwork
