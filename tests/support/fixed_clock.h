// A clock that always shows the same moment, so that dated outputs can be compared.
#pragma once

#include <string>

#include "platform/clock.h"

namespace etchwork {

class FixedClock final : public Clock {
 public:
  std::string DateText() override { return "03-14-1994"; }
  std::string TimeText() override { return "15:09:26"; }

  // Only pauses take time.
  double Seconds() override { return seconds_; }
  void Pause(int milliseconds) override { seconds_ += milliseconds / 1000.0; }

 private:
  double seconds_ = 0;
};

}  // namespace etchwork
