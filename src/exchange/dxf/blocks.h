// The section of blocks: each symbol once, in its own coordinates and without its texts; the round
// ends of traces; the via.
#pragma once

#include "exchange/dxf/contents.h"
#include "exchange/dxf/dxf_file.h"

namespace etchwork::exchange::dxf {

void WriteBlocksSection(Kernel& kernel, const Contents& contents, DxfFile& file);

}  // namespace etchwork::exchange::dxf
