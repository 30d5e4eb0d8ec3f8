/*
 * Takes plot records either into a queue that Poll empties from the front, or straight to a port.
 * The port is opened on the first Send or Poll after Start, and a failed Send closes it and drops
 * the request.
 */
#include "host/drivers/output_device.h"

#include <poll.h>

#include <utility>

namespace etchwork::host {

bool Spooler::Send(std::string_view record) {
  records_.emplace_back(record);
  return true;
}

std::optional<std::string> Spooler::Poll() {
  if (records_.empty()) return std::nullopt;
  std::string oldest = std::move(records_.front());
  records_.pop_front();
  return oldest;
}

PortDevice::PortDevice(std::function<Result<File>()> open, std::function<bool()> gives_up)
    : open_(std::move(open)), gives_up_(std::move(gives_up)) {}

void PortDevice::Finish() {
  wanted_ = false;
  port_.reset();
}

bool PortDevice::Send(std::string_view record) {
  // The order matters: waiting and writing both use the port, which exists only once opening has
  // succeeded.
  if (OpenIfWanted() && WaitForRoom() && port_->Write(record)) return true;
  Finish();
  return false;
}

std::optional<std::string> PortDevice::Poll() {
  if (!OpenIfWanted()) return std::nullopt;
  return std::string();
}

bool PortDevice::OpenIfWanted() {
  if (wanted_ && !port_) {
    // A failed open leaves the request standing, so a later Poll tries again.
    if (Result<File> opened = open_()) port_ = *std::move(opened);
  }
  return port_.has_value();
}

// A port that has failed ends the wait too; the write then finds that out.
bool PortDevice::WaitForRoom() {
  constexpr int kMillisecondsBetweenLooks = 20;
  pollfd watched{.fd = port_->descriptor(), .events = POLLOUT};
  while (poll(&watched, 1, kMillisecondsBetweenLooks) <= 0) {
    if (gives_up_()) return false;
  }
  return true;
}

}  // namespace etchwork::host
