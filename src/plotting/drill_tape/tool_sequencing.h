// Collects the holes of the vias and pads of the current page, and gives each to its tool.
#pragma once

#include <vector>

#include "modules/frame.h"
#include "plotting/drill/drill_parameters.h"
#include "plotting/drill/tools.h"

namespace etchwork::plotting {

struct ToolSequence {
  std::vector<Tool> tools;

  // The holes that were left out.
  int multiply_defined = 0;
  int zero_diameter = 0;
  int skipped_category = 0;
};

// Shows its progress on the text screen.
ToolSequence SequenceTools(Frame& frame, const DrillParameters& parameters,
                           PatchSelection selected);

}  // namespace etchwork::plotting
