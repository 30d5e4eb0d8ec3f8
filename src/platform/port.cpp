#include "platform/port.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "platform/linux_calls.h"

namespace etchwork {
namespace {

constexpr std::array<speed_t, 8> kSpeeds = {B110, B150, B300, B600, B1200, B2400, B4800, B9600};

enum Handshake { kNoHandshake, kXonXoff, kRtsCts };
enum Parity { kNoParity, kOddParity, kEvenParity };
enum DataBits { kEightBits, kSevenBits };

Result<File> AsDevice(const File& file) {
  const int copy = fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return Error::kDevice;
  return File(copy, /*is_device=*/true);
}

// Opening does not wait for a pipe's reader or a modem's carrier; writing does wait.
Result<File> OpenLinuxPort(const std::filesystem::path& path) {
  const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  const int descriptor = open(path.c_str(), flags, kNewFileMode);
  if (descriptor < 0) return Error::kDevice;

  fcntl(descriptor, F_SETFL, O_APPEND);
  return File(descriptor, /*is_device=*/true);
}

bool SetUpTerminal(int descriptor, const SerialLine& line) {
  termios terminal;
  if (tcgetattr(descriptor, &terminal) != 0) return false;

  cfmakeraw(&terminal);
  cfsetspeed(&terminal, kSpeeds[std::clamp<int>(line.speed, 0, kSpeeds.size() - 1)]);
  terminal.c_iflag &= ~(IXON | IXOFF | IXANY);
  terminal.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
  terminal.c_cflag |= CLOCAL | CREAD | (line.data_bits == kSevenBits ? CS7 : CS8);
  if (line.handshake == kXonXoff) terminal.c_iflag |= IXON | IXOFF;
  if (line.handshake == kRtsCts) terminal.c_cflag |= CRTSCTS;
  if (line.parity == kOddParity) terminal.c_cflag |= PARENB | PARODD;
  if (line.parity == kEvenParity) terminal.c_cflag |= PARENB;

  // A pseudo-terminal takes all but parity and character size, and calls that invalid.
  return tcsetattr(descriptor, TCSADRAIN, &terminal) == 0 || errno == EINVAL;
}

}  // namespace

Ports::Ports(FileSystem& files, PortPaths paths)
    : files_(files),
      data_directory_([] { return "C:\\"; }),
      parallel_{"LPT1.OUT", std::move(paths.printer)},
      serial_{"COM1.OUT", std::move(paths.serial)} {}

void Ports::FollowDataDirectory(std::function<std::string()> directory) {
  data_directory_ = std::move(directory);
}

Result<File> Ports::OpenParallel() { return Open(parallel_); }

Result<File> Ports::OpenSerial(const SerialLine& line) {
  Result<File> port = Open(serial_);
  if (port && isatty(port->descriptor()) && !SetUpTerminal(port->descriptor(), line)) {
    return Error::kDevice;
  }
  return port;
}

Result<File> Ports::Open(Port& port) {
  if (port.path.empty()) {
    const Result<File> file = files_.OpenAppend(data_directory_() + std::string(port.file_name));
    return file ? AsDevice(*file) : Error::kDevice;
  }

  Result<File> opened = OpenLinuxPort(port.path);
  if (!opened || IsRegularFile(*opened)) return opened;

  port.kept_open = *std::move(opened);
  return AsDevice(*port.kept_open);
}

}  // namespace etchwork
