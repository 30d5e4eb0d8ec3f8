/*
 * Works out where each artwork of a panel goes, without moving any, and reports whether the sheet
 * and the coordinate range suffice.
 */
#include "postprocess/panel/multiplace.h"

namespace etchwork::postprocess {

Multiplace PlanMultiplace(const JobParameters& job, const SheetSizes& sizes, int artwork_count) {
  if (!job.main_offset.FitsPanel() || !job.gap.FitsPanel() || !FitsWord(job.columns)) {
    return {.in_range = false};
  }

  const Box& sheet = sizes.plotter_frame;
  const Point page_pitch = sizes.artwork_frame + job.gap.InSheetUnits();
  const Inches pitch = sizes.artwork + job.gap;
  // Each place is computed in page units and in inches from the same column and row, so that both
  // stay in step.
  const auto place_of = [&](int column, int row) {
    return ArtworkPlace{sheet.least + job.main_offset.InSheetUnits() +
                            Point{column * page_pitch.x, row * page_pitch.y},
                        job.main_offset + Inches{column * pitch.x, row * pitch.y}};
  };
  const auto fits = [&](const ArtworkPlace& place) {
    const Point far_corner = place.on_page + sizes.artwork_frame;
    return far_corner.x <= sheet.greatest.x && far_corner.y <= sheet.greatest.y;
  };

  Multiplace plan;
  int column = 0;
  int row = 0;
  while (std::ssize(plan.places) < artwork_count && !plan.overflow) {
    // A row ends at the column limit or at the edge of the sheet: five artworks in two columns
    // give rows of 2, 2 and 1. An artwork that does not fit even in column 0 counts as overflow
    // instead of starting rows without end.
    if (column > 0 && (column >= job.columns || !fits(place_of(column, row)))) {
      column = 0;
      ++row;
    }
    const ArtworkPlace place = place_of(column++, row);
    plan.overflow = !fits(place);
    if (!plan.overflow) plan.places.push_back(place);
  }

  if (plan.overflow) {
    const ArtworkPlace parked{sheet.least - Point{sizes.artwork_frame.x, 0}, {-sizes.artwork.x, 0}};
    // Fills the list up to one place per artwork, which callers count on.
    plan.places.resize(artwork_count, parked);
    plan.in_range = std::abs(parked.on_page.x) <= kBoardLimit;
  } else {
    plan.in_range = (place_of(column, row).position + sizes.artwork).FitsPanel();
  }
  return plan;
}

}  // namespace etchwork::postprocess
