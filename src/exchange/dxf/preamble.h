// The first two sections of the file, which are the same for every board.
#pragma once

#include "exchange/dxf/dxf_file.h"

namespace etchwork::exchange::dxf {

void WriteHeaderSection(DxfFile& file);
void WriteTablesSection(DxfFile& file);

}  // namespace etchwork::exchange::dxf
