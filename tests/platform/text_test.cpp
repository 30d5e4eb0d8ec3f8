/*
 * Tests the text layer from the bottom up: code page conversion, reading lines and items from a
 * text, printing on the screen, and keys. The last test joins the parts, as InputLine takes keys
 * from the queue of a TestKernel and echoes them on its screen.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/text_reader.h"
#include "platform/text_screen.h"
#include "support/test_kernel.h"

namespace etchwork {
namespace {

TEST(CodePage, SurvivesTheWayToUtf8AndBack) {
  std::string all;
  for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
  EXPECT_EQ(ToUtf8("\xC9\xCD 90\xF8"), "╔═ 90°");
  // Each piece that cannot be converted gives a single question mark: the euro sign with its three
  // bytes, the stray byte 80, and the sequence cut short at the end.
  EXPECT_EQ(FromUtf8("€\x80x\xE2\x95"), "??x?");
}

TEST(TextReader, TakesEveryLineEndAndStopsAtByte26) {
  // The two carriage returns in a row are two line ends, with an empty line between them.
  TextReader reader("one\r\ntwo\r\rfour\nlast\x1Ahidden");
  for (const char* line : {"one", "two", "", "four", "last"}) EXPECT_EQ(*reader.ReadLine(), line);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine().error(), Error::kPastEnd);
}

TEST(TextReader, ReadsItems) {
  TextReader reader(" 1 , 2 ,\"  A,4\",B C \r\n0,\r\n\r\n7.5 40000\r\n");
  EXPECT_EQ(*reader.ReadNumberItem(), 1);
  EXPECT_EQ(*reader.ReadNumberItem(), 2);
  EXPECT_EQ(*reader.ReadTextItem(), "  A,4");
  EXPECT_EQ(*reader.ReadTextItem(), "B C");
  EXPECT_EQ(*reader.ReadNumberItem(), 0);
  EXPECT_EQ(*reader.ReadTextItem(), "");
  // 7.5 is rounded to 8. The 40000 after it does not fit into 16 signed bits, but it is still
  // consumed, so the next read is past the end.
  EXPECT_EQ(*reader.ReadIntegerItem(), 8);
  EXPECT_EQ(reader.ReadIntegerItem().error(), Error::kOverflow);
  EXPECT_EQ(reader.ReadNumberItem().error(), Error::kPastEnd);
}

TEST(TextScreen, WrapsAndScrollsAllButTheBottomRow) {
  TextScreen screen;
  screen.PrintAt({25, 75}, "bottom");
  screen.PrintAt({2, 1}, "second");
  // The b lands in column 80 of row 24. Scrolling waits for the next character, the c below, which
  // then starts a fresh row 24 while row 25 stays where it is.
  screen.PrintAt({24, 79}, "ab");
  EXPECT_EQ(screen.TextAt({2, 1}, 6), "second") << "a full row alone does not scroll";

  screen.Print("c");
  EXPECT_EQ(screen.TextAt({1, 1}, 6), "second");
  EXPECT_EQ(screen.TextAt({23, 79}, 9), "ab");
  EXPECT_EQ(screen.TextAt({24, 1}, 2), "c ");
  EXPECT_EQ(screen.TextAt({25, 75}, 6), "bottom");
}

TEST(Keyboard, KeysHaveTheScanCodesOfAPc) {
  EXPECT_EQ(KeyOf(kEnter).scan_code, 28);
  EXPECT_EQ(KeyOf(kBackspace).scan_code, 14);
  EXPECT_EQ(KeyOf('?').scan_code, 53);
  EXPECT_EQ(AltKey('T'), (Key{0, 20}));
  EXPECT_EQ(AltKey('B'), (Key{0, 48}));
  EXPECT_EQ(AltKey('0'), (Key{0, 129}));
}

TEST(Keyboard, ALineIsEditedAcrossTheEdgeOfTheScreen) {
  TestKernel host;
  // The first backspace meets an empty line and does nothing. A and B fill columns 79 and 80 and C
  // goes to the next row; two backspaces then take back C and B, and X lands in column 80.
  for (const char character : std::string_view("\bABC\b\bX\r")) {
    host.state.input.Push(KeyOf(character));
  }
  host.screen.PrintAt({3, 78}, ">");
  EXPECT_EQ(InputLine(host.state.input, host.screen), "AX");
  EXPECT_EQ(host.screen.TextAt({3, 78}, 3), ">AX");
  EXPECT_EQ(host.screen.TextAt({4, 1}, 1), " ");
}

}  // namespace
}  // namespace etchwork
