#include "suite/program_table.h"

// Launchers.

// Automatic routing.

// Placement.

// Editing.

// Clearance check.

// Postprocessing.

// Plotting.

// Data exchange.

// Libraries.

namespace etchwork {

ProgramTable AllPrograms() {
  return {
      // Launchers.

      // Automatic routing.

      // Placement.

      // Editing.

      // Clearance check.

      // Postprocessing.

      // Plotting.

      // Data exchange.

      // Libraries.
  };
}

}  // namespace etchwork
