/*
 * Sends driver text to the serial and parallel ports of a test kernel and checks what arrives. The
 * serial port is one end of a pseudo-terminal whose other end the test reads and writes as the
 * plotter would; the parallel port ends in a file in the kernel's home. In both cases SpoolerStart
 * opens the port, and SpoolerPoll tells whether it is open.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>

#include <cstdlib>
#include <string>

#include "support/test_kernel.h"

namespace etchwork {
namespace {

// A kernel whose serial port is a pseudo-terminal; the test holds the plotter's end.
class SerialPortTest : public testing::Test {
 protected:
  void SetUp() override {
    // The other end cannot be opened before it is unlocked. This is done in SetUp, as a
    // constructor cannot use ASSERT macros.
    ASSERT_EQ(unlockpt(plotter.descriptor()), 0);
    ports.emplace(kernel.files, PortPaths{.serial = ptsname(plotter.descriptor())});
    kernel.state.ports = &*ports;
    ASSERT_TRUE(kernel.LoadModule(SystemString::kOutputDevice, "SEPRIL.BIN"));
  }

  // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test process.
  File plotter{posix_openpt(O_RDWR | O_NOCTTY)};
  TestKernel kernel;
  std::optional<Ports> ports;
};

TEST_F(SerialPortTest, PassesEveryByteAtTheChosenSpeed) {
  std::string bytes;
  // All byte values are sent, since a terminal line left in its usual mode would change or swallow
  // some of them, such as line ends and the codes for stop and go.
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);

  kernel.SetSerialPort({.speed = 4});
  EXPECT_FALSE(kernel.SpoolerPoll());
  kernel.SpoolerStart();
  EXPECT_TRUE(kernel.SpoolerPoll());
  ASSERT_TRUE(kernel.SendDriverString(bytes.substr(0, 128)));
  ASSERT_TRUE(kernel.SendDriverString(bytes.substr(128)));
  EXPECT_EQ(*plotter.Read(bytes.size()), bytes);

  termios line;
  ASSERT_EQ(tcgetattr(plotter.descriptor(), &line), 0);
  EXPECT_EQ(cfgetospeed(&line), B1200);
}

TEST_F(SerialPortTest, SpaceGivesUpOnAPlotterThatHasSaidStop) {
  kernel.SetSerialPort({.speed = 7, .handshake = 1});
  kernel.SpoolerStart();
  ASSERT_TRUE(kernel.SendDriverString("IN;"));
  // This is XOFF. With the handshake on, sending waits for the go-ahead, which never comes; the
  // space pushed below is what ends the wait and makes the call return false.
  ASSERT_TRUE(plotter.Write("\x13"));

  // The stop takes a moment to arrive.
  kernel.state.input.Push(KeyOf(' '));
  while (kernel.SendDriverString("PU;")) continue;
  // The space was used up by giving up, and the port is closed as well.
  EXPECT_FALSE(kernel.state.input.KeyWaiting());
  EXPECT_FALSE(kernel.SpoolerPoll());
}

TEST(ParallelPortTest, IsOpenFromTheStartToTheEndOfAPlot) {
  TestKernel kernel;
  // Module names are matched regardless of case and of blanks at the end.
  ASSERT_TRUE(kernel.LoadModule(SystemString::kPlotDriver, "hpgl.bin "));
  ASSERT_TRUE(kernel.LoadModule(SystemString::kOutputDevice, "BEXOLT.BIN"));
  // The port is not open yet, so the text is refused and must not turn up in the file below.
  EXPECT_FALSE(kernel.SendDriverString("lost"));

  for (int plot = 0; plot < 2; ++plot) {
    kernel.SpoolerStart();
    EXPECT_TRUE(kernel.SpoolerPoll());
    kernel.BeginPlot(0);
    kernel.EndPlot();
    EXPECT_FALSE(kernel.SpoolerPoll());
  }
  // The second plot is added behind the first: opening the port again does not empty it.
  EXPECT_EQ(kernel.home.Read("LPT1.OUT"), "IN;PU;SP0;IN;PU;SP0;");
}

TEST(ParallelPortTest, HardCopyPrintsThePixelsOfTheView) {
  TestKernel kernel;
  EXPECT_FALSE(kernel.PrintView("", 66));
  ASSERT_TRUE(kernel.LoadModule(SystemString::kPrinterDriver, "MATRIX.BIN"));

  const Point second_pixel{-2750, 2240};
  kernel.ClearView();
  kernel.DrawLine(second_pixel, second_pixel);
  ASSERT_TRUE(kernel.PrintView("A\r\n", 66));

  using namespace std::string_literals;
  // The suffix s is needed because the string holds zero bytes, at which a plain literal would
  // end. The B is the page length, code 66. After the count 2 come two columns, an empty one and
  // one with 128, the topmost dot; the blank rest of the row is not sent.
  std::string page = "\033@\033CBA\r\n\033*\005\002\000\000\200"s;
  // Each of the 56 bands ends with a paper feed, also the 55 that hold no dots.
  for (int band = 0; band < 56; ++band) page += "\r\033J\030";
  EXPECT_EQ(kernel.home.Read("LPT1.OUT"), page + "\f");
}

}  // namespace
}  // namespace etchwork
