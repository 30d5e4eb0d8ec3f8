// The clock of the computer, in local time.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/clock.h"

namespace etchwork {

class SystemClock final : public Clock {
 public:
  // Pausing is left to the host: a window goes on painting meanwhile, and a script does not wait.
  explicit SystemClock(std::function<void(int milliseconds)> pause) : pause_(std::move(pause)) {}

  std::string DateText() override;
  std::string TimeText() override;
  double Seconds() override;
  void Pause(int milliseconds) override { pause_(milliseconds); }

 private:
  std::function<void(int)> pause_;
};

}  // namespace etchwork
