/*
 * Reads and writes the stored texts of symbols and devices, and checks that what is accepted
 * survives a round trip. The refusals are tested by wrapping one bad line in an otherwise good
 * file, next to a good line that proves the wrapping itself is accepted. Both formats end with a
 * line END, so several tests try to lose that line or to forge it inside a text.
 */
#include <gtest/gtest.h>

#include "host/board/device_file.h"
#include "host/board/symbol_file.h"

namespace etchwork::host {
namespace {

// The text of the last element is 6 bytes long, as its line says, and holds line breaks and an END
// of its own. A reader that looked for the end of the line instead of counting would stop too
// early.
constexpr std::string_view kSymbolFile =
    "MARK75\r\n"
    "N RES\r\n"
    "P -100 50 60 70 40 0 30 20 1 6\r\n"
    "E 28 1 2 3 4 -5 2 12 0 2 -1\r\n"
    "E 22 7 8 6 0 0 15 1 3 8 1 \nEND\r\n\r\n"
    "END";

TEST(SymbolFile, KeepsAnyBytesInATextAndDropsMarks) {
  StoredSymbol symbol = ParseSymbolFile(kSymbolFile).value();
  EXPECT_EQ(symbol.name, "RES     ");
  EXPECT_EQ(symbol.pads.at(0), (StoredPad{{-100, 50}, {60, 70, 40, 0, 30, 20, 1}, 6}));
  EXPECT_EQ(symbol.elements.at(1).AsArc(), (Arc{{1, 2}, 3, 4, -5}));
  EXPECT_EQ(symbol.elements.at(2).text, "\nEND\r\n");

  symbol.elements.at(1).flags |= kMarkedElement;
  // The mark belongs to the editing session and is not written, so the bytes equal the input. Only
  // the line end after the last END is added.
  EXPECT_EQ(SymbolFileBytes(symbol), std::string(kSymbolFile) + "\r\n");
}

TEST(SymbolFile, RefusesEveryCutAndEveryBadLine) {
  // Even a cut just behind the END inside the text must be refused, since the real one has not
  // been read by then.
  for (std::size_t length = 0; length < kSymbolFile.size(); ++length) {
    EXPECT_FALSE(ParseSymbolFile(kSymbolFile.substr(0, length))) << length;
  }
  const auto with_line = [](const std::string& line) {
    return ParseSymbolFile("MARK75\nN\n" + line + "\nEND\n");
  };
  EXPECT_TRUE(with_line("E 3 0 0 0 0 0 0 0 0 1 0"));
  // A pad needs exactly ten numbers, so nine and eleven fail. 256 exceeds a byte, 32768 a signed
  // word and 99999999999 an int. In the sixth place of an element 15 is accepted above, but 16 is
  // not. A text length may be neither negative nor greater than what is left of the file.
  for (const char* line :
       {"", "X", "P 0 0 0 0 0 0 0 0 0", "P 0 0 0 0 0 0 0 0 0 0 0", "P 0 0 256 0 0 0 0 0 0 0",
        "P 32768 0 0 0 0 0 0 0 0 0", "P 99999999999 0 0 0 0 0 0 0 0 0", "E 5 0 0 0 0 0 0 0 0 1 0",
        "E 3 0 0 0 0 0 16 0 0 1 0", "E 22 0 0 -1 0 0 0 1 0 1 0 ",
        "E 22 0 0 200 0 0 0 1 0 1 0 short"}) {
    EXPECT_FALSE(with_line(line)) << line;
  }
}

// A name that holds a carriage return would lose it when saved, and so change.
TEST(SymbolFile, AStrayCarriageReturnInANameIsABlank) {
  for (const std::string_view bytes : {"MARK75\nN DIP14\r   \nEND\n", "MARK75\nN DIP\r14\nEND\n"}) {
    const StoredSymbol symbol = ParseSymbolFile(bytes).value();
    EXPECT_EQ(symbol.name.find('\r'), std::string::npos) << bytes;
    EXPECT_EQ(ParseSymbolFile(SymbolFileBytes(symbol)).value().name, symbol.name) << bytes;
  }
  const StoredDevice device = ParseDeviceFile("DEVICE A\nGROUP NAND2\r  \nEND\n").value();
  EXPECT_EQ(device.groups.at(0).symbol_name, "NAND2");
}

TEST(DeviceFile, RefusesLinesOutOfPlace) {
  // What follows END is ignored.
  EXPECT_TRUE(ParseDeviceFile("DEVICE A\nGROUP B\nPIN 1 0 0 -1\nEND\nanything"));
  // PIN and LABEL need a GROUP before them, GROUP and LAYOUT exclude each other, and PREFIX does
  // not go with groups. PIN takes four numbers, each within a word, which 40000 is not.
  for (const std::string lines :
       {"PIN 1 0 0 0", "LABEL a", "GROUP B\nLAYOUT C", "LAYOUT B\nLAYOUT C", "GROUP B\nPREFIX U",
        "LAYOUT B\nVALUES 1 2 3 4 5 6", "GROUP B\nPIN 1 0 0", "GROUP B\nPIN 1 0 0 40000",
        "GROUPS B"}) {
    EXPECT_FALSE(ParseDeviceFile("DEVICE A\n" + lines + "\nEND\n")) << lines;
  }
  EXPECT_FALSE(ParseDeviceFile("DEVICE A\nGROUP B\n"));
  EXPECT_FALSE(ParseDeviceFile(""));
}

TEST(DeviceFile, ALineBreakInALabelCannotEndTheFile) {
  // Written as it stands, the label would put END on a line of its own, and the second group,
  // which is there only for this, would be lost.
  const StoredDevice device{.groups = {{.label = "a\nEND"}, {}}};
  EXPECT_EQ(ParseDeviceFile(DeviceFileBytes(device)).value().groups.size(), 2U);
}

}  // namespace
}  // namespace etchwork::host
