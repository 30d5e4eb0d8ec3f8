// Where the records of a plot or a drill tape go: into a queue, or out through a port.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace etchwork::host {

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;

  virtual void Start() {}
  virtual void Finish() {}  // At the end of a plot.
  virtual bool Send(std::string_view record) = 0;

  // Never waits. A queue gives its oldest record; a port gives an empty one while it is open.
  virtual std::optional<std::string> Poll() = 0;
};

// SPOOLER.BIN keeps the records until the program fetches them.
class Spooler : public OutputDevice {
 public:
  bool Send(std::string_view record) override;
  std::optional<std::string> Poll() override;

 private:
  std::deque<std::string> records_;
};

// SEPRIL.BIN and BEXOLT.BIN, for the serial and the parallel port. Start asks for the port to be
// opened. After a failure it is closed, and records are lost until the next Start.
class PortDevice : public OutputDevice {
 public:
  // `gives_up` is asked again and again while the port takes nothing.
  PortDevice(std::function<Result<File>()> open, std::function<bool()> gives_up);

  void Start() override { wanted_ = true; }
  void Finish() override;
  bool Send(std::string_view record) override;
  std::optional<std::string> Poll() override;

 private:
  bool OpenIfWanted();
  bool WaitForRoom();

  std::function<Result<File>()> open_;
  std::function<bool()> gives_up_;
  bool wanted_ = false;
  std::optional<File> port_;
};

}  // namespace etchwork::host
