/*
 * Checks in which directories and under which names library parts are found, with the library
 * written into the journey's own file system. The directories come from DLIB.PRM, and a name not
 * found there is looked up in the numbered alias files.
 */
#include "modules/library_search.h"

#include "support/journey.h"

namespace etchwork {
namespace {

constexpr char kDevice[] = "DEVICE PARENT\r\nLAYOUT DIP14\r\nEND\r\n";

TEST(LibrarySearch, LoadsTheParentOfAnAliasUnderTheAliasName) {
  Journey suite;
  suite.Write("DLIB.PRM", "C:\\LIB\\\r\nC:\\MORE\\ remark\r\nnone\r\nC:\\BEYOND\\\r\n");
  suite.Write("C:\\MORE\\PARENT.DEV", kDevice);
  suite.Write("C:\\BEYOND\\UNLISTED.DEV", kDevice);
  suite.Write("AALIAS.002", "OTHER   NOTHING NICKNAMEPARENT  ");

  EXPECT_FALSE(FindLibraryDevice(suite.kernel(), suite.files(), "UNLISTED"));
  EXPECT_FALSE(FindLibraryDevice(suite.kernel(), suite.files(), "NICKNAME")) << "no first file";

  suite.Write("AALIAS.001", "");
  const auto device = FindLibraryDevice(suite.kernel(), suite.files(), "NICKNAME");
  ASSERT_TRUE(device);
  EXPECT_EQ(suite.kernel().GetDevice(device.id)->name, "NICKNAME");
}

TEST(LibrarySearch, NeverLeavesTheLibraryDirectories) {
  Journey suite;
  suite.Write("C:\\X.DEV", kDevice);
  suite.Write("C:\\X.LAY", "MARK75\r\nN X\r\nEND\r\n");
  suite.Write("C:\\LIB\\PARENT.DEV", kDevice);
  // Records are 16 characters, alias then parent. An alias must not lead out by its parent's name
  // either, while a slash in the alias itself does no harm.
  suite.Write("AALIAS.001", "SNEAKY  ..\\X    A/B     PARENT  ");

  EXPECT_FALSE(FindLibrarySymbol(suite.kernel(), suite.files(), "..\\X"));
  EXPECT_FALSE(FindLibraryDevice(suite.kernel(), suite.files(), "..\\X"));
  EXPECT_FALSE(FindLibraryDevice(suite.kernel(), suite.files(), "SNEAKY"));
  EXPECT_TRUE(FindLibraryDevice(suite.kernel(), suite.files(), "A/B"));
}

}  // namespace
}  // namespace etchwork
