/*
 * Checks the readers of menu files and field help, and the loading of a menu set into the kernel.
 * Texts are written to the home directory of the test kernel and read back through its drive C:,
 * so path handling and includes take part. A reader reports a failure as a mistake text with file
 * and line, while loading a part only gives true or false. A set is loaded in three parts, with
 * the menus first.
 */
#include "host/screen/menu_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "host/screen/field_help.h"
#include "platform/text.h"
#include "suite/shipped_files.h"
#include "support/test_kernel.h"

namespace etchwork::host {
namespace {

using testing::HasSubstr;

// The shipped menu files lie on drive C:, as they do after a start.
class MenuFiles : public testing::Test {
 protected:
  MenuFiles() { std::filesystem::copy(ShippedDirectory() / "menus", kernel_.home.path()); }

  MenuFile Read(const std::string& text) {
    kernel_.home.Write("TEST.MEN", text);
    return ReadMenuFile(kernel_.files, "C:\\TEST.MEN");
  }

  bool LoadSet(const std::string& name) {
    // Starts from no set, so that parts of an earlier one cannot make this load look complete. The
    // chain stops at the first part that fails, so later parts are not tried.
    kernel_.DropMenuSet();
    return kernel_.LoadMenuPart(MenuPart::kMenus, name + ".MEN") &&
           kernel_.LoadMenuPart(MenuPart::kCaptions, name + ".TXT") &&
           kernel_.LoadMenuPart(MenuPart::kHelpTexts, name + ".CMT");
  }

  void ExpectSound(const MenuSet& set) {
    for (const auto& [number, menu] : set.menus) {
      // Item 0 is checked too, because it holds the title of the menu.
      for (int item = 0; item <= kLastItem; ++item) {
        if (menu.items[item]) ExpectSound(set, {number, item}, *menu.items[item]);
      }
    }
  }

  void ExpectSound(const MenuSet& set, MenuItem item, const MenuEntry& entry) {
    SCOPED_TRACE(testing::Message() << "menu " << item.menu << ", item " << item.item);
    // The text comes from the menus loaded in the kernel, so the set passed in must be the loaded
    // one. A failed ASSERT_TRUE leaves only this helper, and the loop over the items goes on.
    const auto caption = kernel_.state.menus.CellText(entry.cell);
    ASSERT_TRUE(caption) << "its shared cell does not exist";
    EXPECT_LE(std::ssize(*caption), kCaptionWidth) << *caption;
    EXPECT_TRUE(entry.kind != ItemKind::kLink || set.Find(entry.value)) << "it leads nowhere";
  }

  TestKernel kernel_;
};

TEST_F(MenuFiles, EveryShippedSetLoadsItsLinksLeadSomewhereAndItsCaptionsFit) {
  for (const auto& file : std::filesystem::directory_iterator(kernel_.home.path())) {
    if (file.path().extension() != ".MEN") continue;
    const std::string name = file.path().stem();
    SCOPED_TRACE(name);

    // Read once by itself first, because a failure here prints the mistake, which LoadSet cannot
    // tell.
    ASSERT_EQ(ReadMenuFile(kernel_.files, "C:\\" + name + ".MEN").mistake, "");
    ASSERT_TRUE(LoadSet(name));
    ExpectSound(kernel_.state.menus.set());
  }
}

TEST_F(MenuFiles, PatternsTakeArgumentsAndMenusAmendThem) {
  // This is a raw string, so the backslashes reach the reader as they stand: it has to turn \"
  // into a quote and the four characters \x18 into one byte. The patterns named here come from the
  // two included files, and the lines below a menu then change what its pattern made.
  const MenuFile file = Read(R"(
    include COMMON.INC
    include DISPLAY.INC
    menu 2 "Supply" WIDTHS C
      select 7
    menu 3 LAYERS14 A
    menu 4 SCHEMATIC-GRID
    menu 5 "Draw" POINT "Set point" 50
      14 F=-3 "90°" "Say \"square\" \x18"   # No legend may take this row.
      keys "F9 Next" "F10 End"
    menu 6 OUTPUT
      without 16 11-10
      2 C @5/14
  )");
  ASSERT_EQ(file.mistake, "");
  const MenuSet& set = file.set;
  const auto caption = [&](MenuItem item) { return set.cells.at(set.Find(item)->cell); };

  EXPECT_EQ(set.view_menu, 50);
  EXPECT_EQ(set.layer_list, 100);
  EXPECT_EQ(caption({2, 0}), "Supply");
  EXPECT_EQ(set.Find(2)->selected, 7);
  EXPECT_EQ(set.Find({2, 7})->cell, TraceWidthCell(5));
  EXPECT_EQ(set.Find({2, 1})->kind, ItemKind::kBack);

  // The menu line gives no title of its own, so this one comes from the pattern.
  EXPECT_EQ(caption({3, 0}), "Layers");
  EXPECT_EQ(caption({3, 13}), "MLAYER  9 ");
  EXPECT_EQ(set.Find({3, 13})->kind, ItemKind::kTool);
  EXPECT_FALSE(set.Find({3, 17}));
  EXPECT_EQ(set.Find({4, 13})->value, 10);

  EXPECT_EQ(caption({5, 18}), "Set point");
  EXPECT_EQ(set.Find({5, 17})->value, 50);
  // The key legends are placed around the item written by hand: "F10 End" lands on 13, and item 14
  // keeps its value and help.
  EXPECT_EQ(caption({5, 13}), "F10 End");
  EXPECT_EQ(set.Find({5, 14})->value, -3);
  EXPECT_EQ(set.Find({5, 14})->help, "Say \"square\" \x18");
  EXPECT_FALSE(set.Find({5, 1}));

  EXPECT_EQ(set.Find(6)->selected, 0);
  // The range 11-10 runs backwards and still removes item 10, while item 12 stays.
  EXPECT_FALSE(set.Find({6, 10}));
  EXPECT_EQ(caption({6, 12}), "fl:");
  // @5/14 borrows the caption of item 14 in menu 5. The degree sign of the UTF-8 text has become
  // the single byte F8, its place in code page 437.
  EXPECT_EQ(caption({6, 2}), "90\xF8");
}

TEST_F(MenuFiles, AMistakeIsNamedWithItsLine) {
  // Each of P0 to P6 uses the next pattern 30 times, which would make 30^7 = 21,870,000,000 uses
  // of the empty P7. The nesting is only eight patterns deep, so a limit on depth alone would not
  // stop it; the amount of expansion has to be bounded too.
  std::string multiplying = "menu 0 P0\npattern P7\n";
  for (int level = 0; level < 7; ++level) {
    multiplying += "pattern P" + std::to_string(level) + '\n';
    for (int use = 0; use < 30; ++use) multiplying += "use P" + std::to_string(level + 1) + '\n';
  }

  // Only part of each message is compared, so most cases leave out the file name. Blank lines
  // count, and a wrong argument is reported where $1 stands in the pattern, not where the pattern
  // is used. Of the sixteen keys the first fifteen fit, and "p" is refused. The last text needs
  // its length of 5 because it begins with a zero byte, which would end a plain C string.
  const std::pair<std::string, std::string> cases[] = {
      {"\n5 F \"Lost\"", "TEST.MEN:2: this belongs to no menu"},
      {"menu 256", ":1: \"256\" is no menu number"},
      {"menu", ":1: a number or name is missing"},
      {"menu 1\r\nmenu 1\r\n", ":2: menu 1 exists already"},
      {"menu 1\n19 F", ":2: \"19\" is no item number"},
      {"menu 1\n1/0 F", ":2: \"1/0\" is no item number"},
      {"menu 1\n2", ":2: the item has no kind"},
      {"menu 1\n2 C=40000", ":2: \"C=40000\" is no kind"},
      {"menu 1\n2 \"\"", ":2: \"\" is no kind"},
      {"menu 1\n2 F \"Open\\", ":2: a double quote is missing"},
      {"menu 1\n2 F Bare", ":2: Bare must stand in double quotes"},
      {"menu 1\n2 F \"a\" \"b\" \"c\"", ":2: the item has too many texts"},
      {"menu 1\n2 F \"" + Repeated('x', 81) + '"', ":2: a text is too long"},
      {"menu 1\nselect 4", ":2: select takes one item"},
      {"menu 1\nwithout 3-99", ":2: \"3-99\" names no items"},
      {"menu 1\nkeys a b c d e f g h i j k l m n o p", ":2: there is no room for the key \"p\""},
      {"menu 1\nuse", ":2: there is no such pattern"},
      {"menu 1 P\npattern P\n2 $1", ":3: no argument fits $1"},
      {"menu 1 P\npattern P P", "nested without end"},
      {"include TEST.MEN", "nested without end"},
      {multiplying, "nested without end"},
      {"include DATA\\..\\COMMON.INC", ":1: cannot read"},
      {std::string("\0\xFF\xC3$\n", 5), ":1: this belongs to no menu"},
  };
  for (const auto& [text, mistake] : cases) EXPECT_THAT(Read(text).mistake, HasSubstr(mistake));
}

TEST_F(MenuFiles, TheFieldHelpOfAProgramFitsByIdAndWidth) {
  const FieldHelpFile shipped = ReadFieldHelp(kernel_.files, "C:\\FIELDS.CMT", "SELMIK");
  ASSERT_EQ(shipped.mistake, "");
  EXPECT_EQ(shipped.help.Of({.id = 607, .length = 5}), "D10* to D999*");
  EXPECT_EQ(shipped.help.Of({.id = 5, .length = 19}), "");
  EXPECT_EQ(ReadFieldHelp(kernel_.files, "C:\\FIELDS.CMT", "LAYOUT").help.Of({.id = 607}), "");

  const auto read = [this](const std::string& text) {
    kernel_.home.Write("TEST.CMT", text);
    return ReadFieldHelp(kernel_.files, "C:\\TEST.CMT", "P");
  };
  // Field 1 of width 3 gets "w"; with width 2 it gets nothing, since the "q" belongs to another
  // program. Field 4 of width 3 fits both entries of P, and the earlier one wins.
  const FieldHelp help = read("fields Q\n 1 \"q\"\nfields P\n 2-4 \"p\"\n 1-9 width 3 \"w\"").help;
  EXPECT_EQ(help.Of({.id = 1, .length = 3}), "w");
  EXPECT_EQ(help.Of({.id = 1, .length = 2}), "");
  EXPECT_EQ(help.Of({.id = 4, .length = 3}), "p");

  const std::pair<std::string, std::string> cases[] = {
      {"\n 1 \"a\"", "TEST.CMT:2: this belongs to no program"},
      {"fields", ":1: fields takes one program's name"},
      {"fields P\n 4-2 \"a\"", ":2: an entry is"},
      {"fields P\n 1 width 0 \"a\"", ":2: an entry is"},
      {"fields P\n 1 a", ":2: an entry is"},
      {"fields P\n 1 \"a", ":2: a double quote is missing"},
  };
  for (const auto& [text, mistake] : cases) EXPECT_THAT(read(text).mistake, HasSubstr(mistake));
}

TEST_F(MenuFiles, EachOfTheThreeFilesGivesItsOwnColumn) {
  kernel_.home.Write("DEMO.MEN", "menu 0\n 2 C=7 \"Yes\" \"Agree\"");
  kernel_.home.Write("DEMO.TXT", "menu 0\n 2 F \"Ja\" \"Zustimmen\"\n 3 F \"Nein\"");
  EXPECT_FALSE(kernel_.LoadMenuPart(MenuPart::kCaptions, "DEMO.TXT")) << "before the menus";
  // The menus and captions load here, but DEMO.CMT does not exist yet. An incomplete set shows no
  // name, so its cell stays blank.
  EXPECT_FALSE(LoadSet("demo")) << "without the help texts";
  EXPECT_EQ(kernel_.GetCellText(kMenuSetCell), "          ");

  kernel_.home.Write("DEMO.CMT", "include DEMO.MEN");
  ASSERT_TRUE(LoadSet("demo"));
  EXPECT_EQ(kernel_.GetCellText(kMenuSetCell), "DEMO      ");
  EXPECT_EQ(kernel_.GetMenuCell({0, 2}).value, 7);
  // The value 7 comes from the .MEN file, "Ja" from the .TXT file and "Agree" from the .CMT file,
  // which includes the .MEN file. "Zustimmen" is ignored, and item 3, present only among the
  // captions, creates no menu item.
  EXPECT_EQ(kernel_.GetCaption({0, 2}), "Ja");
  EXPECT_EQ(kernel_.GetMenuItemText({0, 2}), "Agree");
  EXPECT_FALSE(kernel_.GetMenuCell({0, 3}).handle);

  kernel_.home.Write("BAD.MEN", "menu 0\n 2 ?");
  EXPECT_FALSE(kernel_.LoadMenuPart(MenuPart::kMenus, "BAD.MEN"));
  EXPECT_EQ(kernel_.GetCaption({0, 2}), "Ja") << "a failed load changes nothing";
}

}  // namespace
}  // namespace etchwork::host
