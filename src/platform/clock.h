// The date, the time of day and the passing of time.
#pragma once

#include <string>

namespace etchwork {

class Clock {
 public:
  virtual ~Clock() = default;

  virtual std::string DateText() = 0;  // "mm-dd-yyyy"
  virtual std::string TimeText() = 0;  // "hh:mm:ss"

  // A steady count: only differences mean something.
  virtual double Seconds() = 0;
  virtual void Pause(int milliseconds) = 0;
};

}  // namespace etchwork
