// Shows the selected batch list and, if the user agrees, prints its entries.
#pragma once

#include "plotting/printer_plot/print_job.h"

namespace etchwork::plotting::printing {

// kUnreadable when the list itself is, or was declined: nothing has been printed then. An entry
// that cannot be read is reported and passed over.
PrintOutcome PrintBatchList(PrintJob& job);

}  // namespace etchwork::plotting::printing
