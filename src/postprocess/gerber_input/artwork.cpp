/*
 * Grows boxes round film points, turns those points into whole numbers about the middle of a box,
 * and keeps apertures in their order of arrival. The list and its index by D-code grow together in
 * Add, so an entry's place stays good for the life of its list.
 */
#include "postprocess/gerber_input/artwork.h"

#include <algorithm>
#include <cmath>

namespace etchwork::postprocess {

FilmBox FilmBox::Joined(FilmPoint point) const {
  return {{std::min(least.x, point.x), std::min(least.y, point.y)},
          {std::max(greatest.x, point.x), std::max(greatest.y, point.y)}};
}

Point FilmBox::Centred(FilmPoint point) const {
  // Halves go the same way on both sides of the middle, so that distances are kept.
  const auto centred = [](double from_edge, double extent) {
    // For an extent of 5 the edges 0 and 5 give -2 and 3, still 5 apart; rounding halves away from
    // zero would give -3 and 3.
    return Truncate(std::floor(from_edge - std::floor(extent) / 2 + 0.5));
  };
  return {centred(point.x - least.x, Width()), centred(point.y - least.y, Height())};
}

void ApertureList::Add(const Aperture& aperture) {
  // Must come before the push, while the size is still the new entry's place. A D-code met before
  // keeps its old place in the index.
  index_of_code_.try_emplace(aperture.d_code, static_cast<int>(entries_.size()));
  entries_.push_back(aperture);
}

std::optional<int> ApertureList::Find(int d_code) const {
  const auto found = index_of_code_.find(d_code);
  return found == index_of_code_.end() ? std::nullopt : std::optional(found->second);
}

void ApertureList::Use(int d_code) {
  if (const auto index = Find(d_code)) {
    ++entries_[*index].uses;
  } else {
    Add({.d_code = d_code, .uses = 1});
  }
}

ApertureList ApertureList::UsedOnes() const {
  ApertureList used;
  for (const Aperture& aperture : entries_) {
    if (aperture.uses != 0) used.Add(aperture);
  }
  return used;
}

}  // namespace etchwork::postprocess
