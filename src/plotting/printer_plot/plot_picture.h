// What a printer plot shows of a generic plot file: a line drawing, an artwork or an airgap
// artwork.
#pragma once

#include "plotting/generic_format/generic_plot_file.h"
#include "plotting/printer_plot/dot_painter.h"
#include "plotting/printer_plot/print_style.h"

namespace etchwork::plotting::printing {

// The longer side runs down the paper: a drawing higher than wide is given a quarter turn.
void TurnToLandscape(GenericPlot& plot);

// An airgap artwork needs a band that starts out inked.
void PaintPlot(DotPainter& painter, const GenericPlot& plot, const PrintStyle& style);

}  // namespace etchwork::plotting::printing
