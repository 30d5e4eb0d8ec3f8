// CRUVENTO, judged by the bytes of the alias files.

#include "library/aliases/alias_list.h"
#include "support/disk_limit.h"
#include "support/journey.h"

namespace etchwork {
namespace {

// Journey is a base, so tests call Play, Read and Write directly. The disk lasts from one Play to
// the next within a test, and each test starts a new one.
class Aliases : public testing::Test, public Journey {
 protected:
  Aliases() : Journey({.program = "CRUVENTO"}) {}

  // Takes a single digit, since the extension has room for just one after the two zeros.
  std::string File(int number) { return Read("C:\\AALIAS.00" + std::to_string(number)); }
};

TEST_F(Aliases, AreKeptSortedAndNoNameHasTwoMeanings) {
  ASSERT_TRUE(Play(R"(
    field 2
    expect "Select Parent Device !"
    field 1
    type "NINECHARS"
    type "74HC00"
    field "Continue...."
    field 2
    type "74HC00"
    expect "already defined as Parent Device"
    key Enter
    type "SN74HC00NSR"
    type "7400 x"
    type "7400"
    expect "already defined. Parent Device:  74HC00"
    key Enter
    type "/"
    field 1
    type "7400"
    expect "already defined under Alias Name"
    field 6
    type "7400"
    expect "Parent Device:  74HC00"
  )"));
  // An entry is 16 bytes, the alias and then its parent, each padded with blanks to eight.
  // SN74HC00NSR is cut to eight characters and "7400 x" ends at its blank, which is why typing
  // 7400 next finds it already defined.
  EXPECT_EQ(File(1), "7400    74HC00  SN74HC0074HC00  ");
}

TEST_F(Aliases, AreDeletedOneByOneOrWithTheirParentUpToAMissingFile) {
  // The last seven bytes are no whole entry; they are not read as an alias and are gone once the
  // file is rewritten.
  Write("C:\\AALIAS.001", "A       P       B       Q       CUT OFF");
  Write("C:\\AALIAS.002", "C       P       ");
  // With no file 003 the search ends at 002, so D is not found and its file stays as it was,
  // although its parent P is deleted.
  Write("C:\\AALIAS.004", "D       P       ");
  ASSERT_TRUE(Play(R"(
    field 3
    type "D"
    expect "Not found"
    key Enter
    field 7
    field "P"
    expect "Total: 2 items"
    field "Return"
    field 4
    key y
    expect " 2Alias Names for Parent Device:  P"
    key Enter
  )"));
  EXPECT_EQ(File(1), "B       Q       ");
  EXPECT_EQ(File(4), "D       P       ");

  ASSERT_TRUE(Play("field 3\n type \"B\"\n expect \"Deleted.\""));
  // A file that loses its last alias is emptied, not removed. Removing it would leave a gap that
  // hides the files after it.
  EXPECT_TRUE(Exists("C:\\AALIAS.001"));
  EXPECT_EQ(File(1) + File(2), "");
}

TEST_F(Aliases, GoToTheFileOfTheLastDeletedAliasUntilAllFilesAreShown) {
  // Both files have room. Deleting C makes 002 the file that takes the next alias, so D goes
  // there; showing all files with field 7 sends E back to 001.
  Write("C:\\AALIAS.001", "A       P       ");
  Write("C:\\AALIAS.002", "C       P       ");
  ASSERT_TRUE(Play(R"(
    field 1
    type "P"
    field "Return"
    field 3
    type "C"
    key Enter
    field 2
    type "D"
    type "/"
  )"));
  EXPECT_EQ(File(1), "A       P       ");
  EXPECT_EQ(File(2), "D       P       ");

  ASSERT_TRUE(Play(R"(field 7
    field "Return"
    field 2
    type "E"
    type "/")"));
  EXPECT_EQ(File(1), "A       P       E       P       ");
}

TEST_F(Aliases, ALongListFillsTwoFilesAndComesBackFromItsExport) {
  std::string list;
  // Names run down from A9999 to A5900 under five parents, so the program has to do the sorting
  // itself.
  for (int number = 0; number < 4100; ++number) {
    if (number % 1000 == 0) list += "*PARENT0" + std::to_string(number / 1000) + "\r\n";
    list += "A" + std::to_string(9999 - number) + "\r\n";
  }
  Write("C:\\IN.TXT", list);
  ASSERT_TRUE(Play(R"(
    field 8
    expect "ASCII Alias List Input File Specification - "
    type "IN.TXT"
    expect "Accepted:  4100"
    key Enter
    field 10
    expect "ASCII Alias List Output File Specification - "
    type "OUT.TXT"
    expect "Parent Devices:     6"
    key Enter
    field 1
    type "PARENT00"
    field "Next page"
    expect "A9136"
    field "Prev.page"
    expect "A9000"
  )"));
  // A full file holds 65536 / 16 = 4096 entries. The first 4096 names read, A9999 to A5904, are
  // sorted within file 1, and the last four make the 64 bytes of file 2.
  ASSERT_EQ(File(1).size(), 65536U);
  EXPECT_EQ(File(1).substr(0, 16), "A5904   PARENT04");
  EXPECT_EQ(File(2).size(), 64U);

  // This disk has only the export. The files come out the same only if the export lists file 1
  // before file 2; one sorted run would put A5900 first.
  Journey other({.program = "CRUVENTO", .files = {{"C:\\OUT.TXT", Read("C:\\OUT.TXT")}}});
  ASSERT_TRUE(other.Play("field 8\n type \"OUT.TXT\""));
  EXPECT_EQ(other.Read("C:\\AALIAS.001"), File(1));
  EXPECT_EQ(other.Read("C:\\AALIAS.002"), File(2));
}

TEST_F(Aliases, AnImportRejectsNamesThatAreTaken) {
  // ORPHAN has no parent and PASSED follows a refused one, so both are passed over without being
  // counted. The three rejected are P under P, then A and P under Q; the refused parent A brings a
  // message but is not counted.
  Write("C:\\IN.TXT", "ORPHAN\n*P\nP,A\n*A\nPASSED\n*Q\nA\nP\nB\n");
  ASSERT_TRUE(Play(R"(
    field 8
    type "IN.TXT"
    expect "defined as Parent Device"
    key Enter
    expect "defined under Alias Name"
    key Enter
    expect "defined. Parent Device:  P"
    key Enter
    key Enter
    expect "Rejected:  3"
  )"));
  EXPECT_EQ(File(1), "A       P       B       Q       ");
}

TEST_F(Aliases, AFullDiskIsReportedAndLosesNoOldAlias) {
  Write("C:\\AALIAS.001", "A       P       ");
  // Listing P makes it the parent for the alias typed next.
  ASSERT_TRUE(Play("field 7\n field \"P\"\n field \"Return\"\n field 2"));
  {
    // The limit holds to the end of this block, so the search for B afterwards runs with room on
    // the disk again.
    const DiskLimit full(20);
    ASSERT_TRUE(Play("type \"B\"\n expect \"ERR:\"\n key Enter"));
  }
  // B must be gone from what the program looks up as well as from the file.
  ASSERT_TRUE(Play("field 6\n type \"B\"\n expect \"Not found\""));
  EXPECT_EQ(File(1), "A       P       ");
}

TEST_F(Aliases, ClearingTheLibrariesSparesParentsAndFilesElsewhere) {
  // Three of the five aliases must delete nothing: "..\X" would reach out of the library
  // directory, "L*" would match LED, and "res" is the file of the parent RES on a disk that
  // ignores case.
  Write("C:\\AALIAS.001",
        "..\\X    RES     CAP     RES     L*      RES     FAR     RES     res     RES     ");
  Write("C:\\DLIB.PRM", "\r\nC:\\MORE\\\r\n");
  for (const char* path : {"C:\\X.DEV", "C:\\MORE\\FAR.DEV"}) Write(path, "text");
  ASSERT_TRUE(Play(R"(
    field 9
    key Y
    expect "Deleted devices:   2"
    expect "Devices not found: 3"
    key Enter
    field 100
    expect program TANFEL
  )"));
  for (const char* kept : {"C:\\X.DEV", "C:\\LIB\\RES.DEV", "C:\\LIB\\LED.DEV"}) {
    EXPECT_TRUE(Exists(kept)) << kept;
  }
  EXPECT_FALSE(Exists("C:\\LIB\\CAP.DEV") || Exists("C:\\MORE\\FAR.DEV"));
}

TEST(AliasList, TakesOneNameFromEachItem) {
  using library::aliases::ListItem;
  // Names end at a blank and are cut to eight characters; a name starting with a byte beyond ASCII
  // is dropped. A lone star changes nothing for the names after it, but STRAY is lost with the
  // unusable parent above it.
  const TextReader list("*LONGPARENT x\r\nA,B C\r\n\r\n*\r\n\x80Z\r\nTENLETTERS\n*\x80P\nSTRAY\n");
  EXPECT_EQ(library::aliases::ReadAliasList(list),
            (std::vector<ListItem>{{"LONGPARE", true}, {"A"}, {"B"}, {"TENLETTE"}}));
}

}  // namespace
}  // namespace etchwork
