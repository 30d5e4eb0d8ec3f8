// How long a generation has taken, for the notice at its end.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/number_text.h"
#include "platform/numbers.h"

namespace etchwork::postprocess {

class PlotTimer {
 public:
  explicit PlotTimer(Clock& clock) : clock_(clock) { StartPlotTimer(); }

  void StartPlotTimer() { start_ = clock_.Seconds(); }

  // " 1min 5sec"
  std::string PlotTimeText() const {
    constexpr int kMinute = 60;
    const int seconds = Truncate(clock_.Seconds() - start_);
    return NumberText(seconds / kMinute) + "min" + NumberText(seconds % kMinute) + "sec";
  }

 private:
  Clock& clock_;
  double start_ = 0;
};

}  // namespace etchwork::postprocess
