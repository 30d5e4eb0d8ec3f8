// The shapes of traces, outlines and vias.
#pragma once

#include "host/board/database.h"
#include "host/screen/shape.h"

namespace etchwork::host {

// The segments of which either end has one of the flags in `points`, moved by `offset`.
void TraceShapes(const Database& database, const StoredTrace& trace, const DrawingStyle& style,
                 const ShapeSink& sink, int points = kPointKindBits, Point offset = {});

void ViaShapes(const Database& database, const Via& via, const DrawingStyle& style,
               const ShapeSink& sink);

}  // namespace etchwork::host
