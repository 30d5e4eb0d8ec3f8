// Writes the board database as the records of an ASCII board database.
#pragma once

#include "exchange/export_file.h"
#include "exchange/export_record.h"
#include "kernel/kernel.h"

namespace etchwork::exchange {

// There must be a board: page 1 with an outline.
void WriteAsciiDatabase(Kernel& kernel, const ExportUnits& units, ExportFile& file);

}  // namespace etchwork::exchange
