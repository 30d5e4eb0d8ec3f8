/*
 * Checks how DOS paths, wildcards, records and the printer are mapped onto Linux files, and that a
 * path cannot lead out of the folder that serves as drive C:. The fixture makes a temporary
 * directory with that folder and one file beside it. Tests act through Drives and then look at the
 * real files through the directory, so both views are compared. Failures are told apart by their
 * error numbers.
 */
#include "platform/drives.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/linux_files.h"
#include "support/temporary_directory.h"

namespace etchwork {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

// Gives 0 for success, so one table can hold good and bad cases.
template <typename T>
int ErrorOf(const Result<T>& result) {
  return result ? 0 : ErrorNumber(result.error());
}

// Drive C: is a folder of the directory, so that there is an outside.
class DrivesTest : public testing::Test {
 protected:
  DrivesTest() {
    disk_.Write("c/lib/Dip14.lay", "footprint");
    disk_.Write("SECRET.TXT", "outside");
  }

  // The order of these members matters: root_ is made from disk_, and drives_ from root_.
  TemporaryDirectory disk_;
  fs::path root_ = disk_.path() / "c";
  Drives drives_{root_};
};

TEST_F(DrivesTest, TranslatesPathsOrTellsWhyNot) {
  // A missing file gives 53 and a folder that cannot be reached 76, which includes a file used as
  // a folder and a climb above the root. A folder opened as a file gives 70, and a malformed name
  // 64. Blanks that pad a name are dropped, ".layout" is cut to three letters, and "none/.."
  // cancels out although there is no such folder. The length of 5 keeps the zero byte inside its
  // path.
  const std::pair<std::string_view, int> cases[] = {
      {"C:\\LIB\\DIP14   .LAY", 0},
      {"lib\\dip14.LAY", 0},
      {"c:/./none/..//lib/dip14.layout", 0},
      {"C:\\LIB\\A$$$", 53},
      {"C:\\NONE\\A$$$", 76},
      {"C:\\LIB\\DIP14.LAY\\A$$$", 76},
      {"B:A$$$", 76},
      {"C:\\LIB\\..\\..\\SECRET.TXT", 76},
      {"/../SECRET.TXT", 76},
      {"C:\\LIB", 70},
      {"C:\\LIB\\gf:.GBR", 64},
      {"C:\\LIB\\DIP 14.LAY", 64},
      {"C:\\LIB\\DIP14.L.Y", 64},
      {"C:\\LIB\\DIP*.LAY", 64},
      {"C:\\LIB\\        .LAY", 64},
      {"C:\\.. \\SECRET.TXT", 64},
      {std::string_view("LIB\0X", 5), 64},
      {"C:\\", 64},
      {"", 64},
  };
  for (const auto& [path, error] : cases) EXPECT_EQ(ErrorOf(drives_.OpenRead(path)), error) << path;
}

TEST_F(DrivesTest, NewFilesAreInCapitalsAndOldOnesKeepTheirSpelling) {
  // The name is cut to eight characters and the extension to three, which gives LONGBOAR.P&P.
  ASSERT_TRUE(drives_.WriteFile("C:\\LIB\\longboardname.p&p", "new"));
  ASSERT_TRUE(drives_.WriteFile("C:\\LIB\\DIP14.LAY", "short"));
  EXPECT_EQ(disk_.Read("c/lib/LONGBOAR.P&P"), "new");
  EXPECT_EQ(disk_.Read("c/lib/Dip14.lay"), "short");

  // Names that differ in case alone are one DOS name, and the first in byte order is used.
  // "Dip14.lay" comes before "dip14.lay", and "DIP14.LAY" before both.
  disk_.Write("c/lib/dip14.lay", "later in byte order");
  EXPECT_EQ(*drives_.ReadFile("LIB\\dip14.lay"), "short");
  disk_.Write("c/lib/DIP14.LAY", "capitals");
  EXPECT_EQ(*drives_.ReadFile("LIB\\dip14.lay"), "capitals");
}

TEST_F(DrivesTest, LinksAndPipesLeadNowhere) {
  fs::create_symlink(disk_.path() / "SECRET.TXT", root_ / "LINK.TXT");
  // The target does not exist, so a Create that followed the link would make NEW.TXT outside the
  // drive.
  fs::create_symlink(disk_.path() / "NEW.TXT", root_ / "DANGLING.TXT");
  fs::create_directory_symlink(disk_.path(), root_ / "OUT");
  ASSERT_EQ(mkfifo((root_ / "PIPE.TXT").c_str(), 0600), 0);

  for (const char* path : {"LINK.TXT", "DANGLING.TXT", "PIPE.TXT", "OUT\\SECRET.TXT"}) {
    SCOPED_TRACE(path);
    // A plain open of the pipe for reading would wait for a writer, and the test would hang here.
    EXPECT_FALSE(drives_.OpenRead(path));
    EXPECT_FALSE(drives_.Create(path));
    EXPECT_FALSE(drives_.OpenAppend(path));
    EXPECT_FALSE(drives_.ReplaceFile(path, "changed"));
    EXPECT_FALSE(drives_.Remove(path));
  }
  EXPECT_THAT(*drives_.Search("*.*"), IsEmpty());
  EXPECT_EQ(disk_.Read("SECRET.TXT"), "outside");
  EXPECT_FALSE(fs::exists(disk_.path() / "NEW.TXT"));
}

TEST_F(DrivesTest, OnlyASearchTakesWildcards) {
  // "ab.lay" and "AB.LAY" share a DOS name and are listed once. "abcdefghi.lay" has nine letters
  // before the dot and is not found.
  for (const char* name : {"ab.lay", "AB.LAY", "ABC.LAY", "AB.SCH", "AB", "abcdefghi.lay"}) {
    disk_.Write(root_ / "lib" / name, "");
  }
  EXPECT_THAT(*drives_.Search("LIB\\*.LAY"), ElementsAre("AB.LAY", "ABC.LAY", "DIP14.LAY"));
  EXPECT_THAT(*drives_.Search("LIB\\AB??????.L*"), ElementsAre("AB.LAY", "ABC.LAY"));
  EXPECT_THAT(*drives_.Search("LIB\\?B.*"), ElementsAre("AB", "AB.LAY", "AB.SCH"));
  EXPECT_THAT(*drives_.Search("LIB\\*"), ElementsAre("AB"));
  EXPECT_EQ(ErrorOf(drives_.Search("L*\\AB.LAY")), 64);
  EXPECT_EQ(ErrorOf(drives_.Search("NONE\\*.LAY")), 76);

  // Wildcards are refused here, so one call cannot remove several files.
  EXPECT_EQ(ErrorOf(drives_.Remove("LIB\\????????.LAY")), 64);
  EXPECT_TRUE(drives_.Remove("LIB\\ABC.LAY"));
  EXPECT_EQ(ErrorOf(drives_.Remove("LIB\\ABC.LAY")), 53);
}

TEST_F(DrivesTest, ReplacingLeavesTheOldFileWholeUntilTheNewOneIs) {
  const fs::path file = root_ / "lib/Dip14.lay";
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  // Opened before the replacement, this file must go on giving the old contents after the name
  // leads to the new ones.
  Result<File> old = drives_.OpenRead("LIB\\DIP14.LAY");

  ASSERT_TRUE(drives_.ReplaceFile("LIB\\DIP14.LAY", "new"));
  EXPECT_EQ(*old->Read(100), "footprint");
  EXPECT_EQ(disk_.Read(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // One entry means that the replacement left no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "lib"), {}), 1);
}

TEST_F(DrivesTest, RecordsCountFromOneAndReadAsZerosBeyondTheEnd) {
  Result<File> file = drives_.OpenUpdate("RECORDS.TMP");
  // With three bytes to a record, record 2 takes bytes 3 to 5, and the length becomes 6.
  ASSERT_TRUE(file->PutRecord(2, "abc"));
  EXPECT_EQ(*file->Length(), 6);
  // With four bytes to a record, record 2 starts at byte 4, the "b", and zeros fill it up past the
  // end.
  EXPECT_EQ(*file->GetRecord(2, 4), std::string("bc\0\0", 4));
  EXPECT_EQ(*file->GetRecord(9, 2), std::string(2, '\0'));
  EXPECT_FALSE(file->GetRecord(0, 2));
}

TEST_F(DrivesTest, ThePrinterAppendsToAFileInTheDataDirectoryOfTheMoment) {
  std::string directory = "C:\\LIB\\";
  // The directory is asked for again at each print, so the change further down takes effect
  // without another call.
  drives_.ports().FollowDataDirectory([&] { return directory; });
  ASSERT_TRUE(drives_.PrintBytes("one"));
  // Create on the printer's name adds to the output and does not empty it, so "one" stays.
  ASSERT_TRUE(drives_.Create("lpt1:")->WriteLine("two"));
  EXPECT_EQ(disk_.Read("c/lib/LPT1.OUT"), "onetwo\r\n");

  directory = "A:\\";
  EXPECT_EQ(ErrorOf(drives_.PrintBytes("lost")), 57);
  // Writing to /dev/full fails as on a full disk.
  EXPECT_EQ(ErrorOf(Drives(root_, {.printer = "/dev/full"}).PrintBytes("lost")), 57);
}

TEST_F(DrivesTest, APrinterPipeSeesOneStreamAndWithoutAReaderIsNotReady) {
  const fs::path pipe = disk_.path() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  Drives drives(root_, {.printer = pipe});
  // Nobody reads the pipe yet, and printing has to fail at once and not wait for a reader.
  EXPECT_EQ(ErrorOf(drives.PrintBytes("lost")), 57);

  // Without O_NONBLOCK this open would wait for a writer, which comes only with the next line.
  File reader(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_TRUE(drives.PrintBytes("job"));
  EXPECT_EQ(*reader.Read(3), "job");
  char next = 0;
  // An empty pipe gives -1 while a writer holds it open, so this shows that the printer was not
  // closed after the job.
  EXPECT_EQ(read(reader.descriptor(), &next, 1), -1) << "0 would be the end of the stream";
}

TEST_F(DrivesTest, LinuxFilesTakeAnyName) {
  const std::string path = disk_.path() / "a long name.errors";
  LinuxFiles files;
  EXPECT_EQ(ErrorOf(files.OpenRead(path)), 53);
  ASSERT_TRUE(files.ReplaceFile(path, "none"));
  EXPECT_EQ(*files.ReadFile(path), "none");
  // The names come back without their folder and in their own spelling.
  EXPECT_THAT(*files.Search((disk_.path() / "*.errors").native()),
              ElementsAre("a long name.errors"));
}

TEST(SplitPath, GivesPiecesThatJoinToThePath) {
  const auto split = [](std::string_view path) {
    const PathPieces pieces = SplitPath(path);
    return pieces.drive + "|" + pieces.directory + "|" + pieces.name + "|" + pieces.extension;
  };
  // The drive keeps its colon, the directory its last backslash and the extension its dot. The dot
  // in OLD.V1 belongs to the directory and starts no extension.
  EXPECT_EQ(split("C:\\DATA\\DEMO.ALA"), "C:|\\DATA\\|DEMO|.ALA");
  EXPECT_EQ(split("..\\OLD.V1\\DEMO"), "|..\\OLD.V1\\|DEMO|");
  EXPECT_EQ(split("A:"), "A:|||");
}

}  // namespace
}  // namespace etchwork
