/*
 * Tests reading comma-separated settings and writing them back. An ItemReader takes items in the
 * order of the calls and remembers failures, so callers can read through to the end and ask ok()
 * once.
 */
#include "modules/settings_file.h"

#include "support/journey.h"

namespace etchwork {
namespace {

TEST(SettingsFile, IsGoodOnlyWhenEveryItemIsThereAndInRange) {
  Journey suite;
  const std::string path = ProgramFile(suite.kernel(), "TRIAL.PRM");
  suite.Write(path, "3, 12 ,.5,DEMO\r\n");

  ItemReader whole(suite.files(), path);
  EXPECT_EQ(whole.Integer(0, 5), 3);
  EXPECT_EQ(whole.Integer(0, 12), 12);
  EXPECT_EQ(whole.Number(), 0.5);
  EXPECT_EQ(whole.Name(), "DEMO");
  EXPECT_TRUE(whole.ok());

  ItemReader out_of_range(suite.files(), path);
  EXPECT_EQ(out_of_range.Integer(0, 5), 3);
  EXPECT_EQ(out_of_range.Integer(0, 5), 5) << "held to the range";
  EXPECT_EQ(out_of_range.Number(), 0.5) << "read on";
  // The good number read last does not wipe out the earlier failure.
  EXPECT_FALSE(out_of_range.ok());

  suite.Write(path, "1,C:\\DEMO\r\n");
  ItemReader path_for_a_name(suite.files(), path);
  path_for_a_name.Flag();
  path_for_a_name.Name();
  EXPECT_FALSE(path_for_a_name.ok());

  ItemReader short_of_items(suite.files(), path);
  // The file holds two items, so the third call runs past its end.
  for (int item = 0; item < 3; ++item) short_of_items.Text();
  EXPECT_FALSE(short_of_items.ok());

  ItemReader missing(suite.files(), ProgramFile(suite.kernel(), "MISSING.PRM"));
  EXPECT_FALSE(missing.ok());
}

TEST(SettingsFile, KeepsTheSettingsWhereItCanAndGoesOnWhereItCannot) {
  Journey suite;
  const std::string path = ProgramFile(suite.kernel(), "TRIAL.PRM");
  KeepSettings(suite.files(), path, "1,2\r\n");
  EXPECT_EQ(suite.Read(path), "1,2\r\n");

  // The directory does not exist. The call must return quietly, and reading the file back gives an
  // empty text.
  KeepSettings(suite.files(), "C:\\NOWHERE\\TRIAL.PRM", "1,2\r\n");
  EXPECT_EQ(suite.Read("C:\\NOWHERE\\TRIAL.PRM"), "");
}

}  // namespace
}  // namespace etchwork
