// The whole board as a drawing.
#pragma once

#include "exchange/dxf/contents.h"
#include "exchange/export_file.h"

namespace etchwork::exchange::dxf {

void WriteDrawing(Kernel& kernel, const Contents& contents, const ExportUnits& units,
                  ExportFile& file);

}  // namespace etchwork::exchange::dxf
