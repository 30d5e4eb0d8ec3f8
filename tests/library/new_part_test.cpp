// The whole way of a part that the library lacks: footprint, device, alias, board.

#include "library/device_journey.h"

namespace etchwork {
namespace {

// Draws a footprint, describes a device on it, gives the device an alias, and places the part on a
// board by that alias. Library and board are separate journeys, joined only by the three files
// copied between them, so whatever the board knows has gone through a file.
TEST(NewPart, IsDrawnDescribedAndPlacedByItsAlias) {
  DeviceJourney library;
  ASSERT_TRUE(library.Play(R"(
    pick 60 1
    pick 8 17
    type "TWOPIN"
    pick "Yes"
    pick 20 11
    pick 31 14
    click 0 -300
    click 0 -300
    pick 31 1
    pick 20 1
    expect program RAVOTS
    pick 3 13
    type "TWOPIN"
    key Enter
    pick 0 8
    pick 80 14
    type "TWOPIN"
    pick 80 10
    type "DIODE"
    pick 80 16
    type "1"
    pick 80 12
    type "D"
    pick 80 18
    type "ZENER"
  )"));
  ASSERT_TRUE(
      library.Play(library.Assign(1, 1, 2, "TWOPIN") + library.Assign(1, 2, 1, "TWOPIN") + R"(
    pick 6 11
    pick 73 2
    pick 60 14
    field 1
    type "ZENER"
    field "Continue...."
    field 2
    type "BZX55"
    type "/"
  )"));

  Journey board({.board = "NEWBOARD.ALA"});
  for (const char* path : {"C:\\LIB\\TWOPIN.LAY", "C:\\LIB\\ZENER.DEV", "C:\\AALIAS.001"}) {
    board.Write(path, library.Read(path));
  }
  ASSERT_TRUE(board.Play(R"(
    pick 28 14
    pick 71 14
    type "BZX55"
    pick 71 15
    click 500 500
    click 500 500
  )"));
  const Component part = board.kernel().FindComponent("D1").value();
  EXPECT_EQ(board.kernel().GetDevice(part.device)->name, "BZX55   ");
  // Pins and pads are assigned crosswise, so a plain one-to-one default would fail here.
  EXPECT_EQ(board.kernel().GetDevicePin(part.device, 1, 1)->pad, 2);
  // The second pad was drawn 300 below the first: 500 - 300 = 200.
  EXPECT_EQ(board.kernel().GetComponentPin({part.id, 2}).value().at, (Point{500, 200}));
}

}  // namespace
}  // namespace etchwork
