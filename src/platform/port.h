// The parallel and the serial port. Each leads to a Linux device, pipe or file that the user named,
// or else to a file in the data directory.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace etchwork {

// Empty for a port that the user did not name.
struct PortPaths {
  std::filesystem::path printer;
  std::filesystem::path serial;
};

// How a serial terminal is set up, in the codes of the parameter store.
struct SerialLine {
  int speed = 0;      // 0 to 7: 110, 150, 300, 600, 1200, 2400, 4800, 9600 baud.
  int handshake = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS.
  int parity = 0;     // 0 none, 1 odd, 2 even.
  int data_bits = 0;  // 0 eight, 1 seven.
};

// A port is only ever appended to, and its every failure is kDevice.
class Ports {
 public:
  Ports(FileSystem& files, PortPaths paths);

  // `directory` is asked at each opening; until it is given, the port files lie in "C:\".
  void FollowDataDirectory(std::function<std::string()> directory);

  Result<File> OpenParallel();
  Result<File> OpenSerial(const SerialLine& line);

 private:
  struct Port {
    std::string_view file_name;
    std::filesystem::path path;

    // A pipe or a device stays open between jobs, so that its other end sees one stream.
    std::optional<File> kept_open;
  };

  Result<File> Open(Port& port);

  FileSystem& files_;
  std::function<std::string()> data_directory_;
  Port parallel_;
  Port serial_;
};

}  // namespace etchwork
