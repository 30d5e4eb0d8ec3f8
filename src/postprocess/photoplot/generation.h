// BRELVAN's main command: plots every artwork of the job, into one file or into one each.
#pragma once

#include "postprocess/photoplot/hub.h"

namespace etchwork::postprocess {

void GenerateArtworks(Hub& hub);

}  // namespace etchwork::postprocess
