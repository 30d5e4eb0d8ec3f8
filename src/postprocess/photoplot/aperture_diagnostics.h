// Warns, before film is spent, of the items that the aperture table has no D-code for.
#pragma once

#include "modules/frame.h"

namespace etchwork::postprocess {

// The board is examined once, when an answer is first needed: no command of the program changes it.
class ApertureDiagnostics {
 public:
  explicit ApertureDiagnostics(Frame& frame);

  void ApertureReport();

  // True when nothing is missing, or when the user has seen the report and still wants the plot.
  [[nodiscard]] bool ConfirmPlot();

 private:
  void Diagnose();
  bool IsAnyMissing();
  void ShowReport();

  Frame& frame_;
  Kernel& kernel_;
  bool overflow_ = false;
};

}  // namespace etchwork::postprocess
