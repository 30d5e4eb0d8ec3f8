// Arranges the artworks of a panel in rows, from the main offset upwards.
#pragma once

#include <vector>

#include "postprocess/panel/sheet_editor.h"

namespace etchwork::postprocess {

struct ArtworkPlace {
  Point on_page;
  Inches position;
};

struct Multiplace {
  std::vector<ArtworkPlace> places;  // In the order of the artworks.
  bool overflow = false;             // The last ones are parked to the left of the sheet.
  bool in_range = true;              // Else the places cannot be used.
};

// The job must have a column at least.
Multiplace PlanMultiplace(const JobParameters& job, const SheetSizes& sizes, int artwork_count);

}  // namespace etchwork::postprocess
