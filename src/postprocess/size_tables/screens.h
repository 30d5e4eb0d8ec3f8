// The five screens on which the size tables are edited.
#pragma once

#include "postprocess/size_tables/table_screen.h"

namespace etchwork::postprocess {

void EditTraceWidths(TableScreen& table, SizeTables& sizes);
void EditTextSizes(TableScreen& table, SizeTables& sizes);
void EditDefaultPads(TableScreen& table, SizeTables& sizes);
void EditOutlineWidths(TableScreen& table, SizeTables& sizes);
void EditTextLines(TableScreen& table, SizeTables& sizes);

}  // namespace etchwork::postprocess
