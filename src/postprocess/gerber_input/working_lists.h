// What the D-codes of a Gerber file are taken to mean, since such a file need not say.
#pragma once

#include "modules/aperture_file.h"
#include "postprocess/gerber_input/artwork.h"

namespace etchwork::postprocess {

ApertureLists ListsOfTable(const ApertureTable& table);

// For when no aperture table is selected.
ApertureLists BuiltInLists();

}  // namespace etchwork::postprocess
