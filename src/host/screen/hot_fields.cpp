/*
 * Keeps the pickable fields in order of definition and remembers the current one by its id alone,
 * so the vector may change under it. Current looks that id up at each call and falls back on the
 * first enabled field. PointAt and Step make only enabled fields current, and Step measures from
 * whatever Current gives.
 */
#include "host/screen/hot_fields.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace etchwork::host {
namespace {

// Rows count before columns, so left and right stay in their row while they can.
using Distance = std::pair<int, int>;

// Nothing when `to` does not lie in the arrow's direction.
std::optional<Distance> DistanceToward(Key arrow, TextPosition from, TextPosition to) {
  const int down = to.row - from.row;
  const int right = to.column - from.column;
  const bool lies_that_way = (arrow == kUpArrow && down < 0) || (arrow == kDownArrow && down > 0) ||
                             (arrow == kLeftArrow && right < 0) ||
                             (arrow == kRightArrow && right > 0);
  if (!lies_that_way) return std::nullopt;
  return Distance{std::abs(down), std::abs(right)};
}

}  // namespace

void HotFields::Define(const HotField& field) {
  // A field defined again goes to the end and is enabled again; its id stays current if it was.
  std::erase_if(fields_, [&](const Field& earlier) { return earlier.id == field.id; });
  fields_.push_back({field});
}

void HotFields::Clear() {
  fields_.clear();
  current_.reset();
}

bool HotFields::Enable(int id, bool enabled) {
  const auto field = std::ranges::find(fields_, id, &Field::id);
  if (field == fields_.end()) return false;
  field->enabled = enabled;
  return true;
}

bool HotFields::MakeCurrent(int id) {
  if (std::ranges::find(fields_, id, &Field::id) == fields_.end()) return false;
  current_ = id;
  return true;
}

const HotFields::Field* HotFields::Current() const {
  const Field* first = nullptr;
  for (const Field& field : fields_) {
    if (!field.enabled) continue;
    if (field.id == current_) return &field;
    if (!first) first = &field;
  }
  return first;
}

bool HotFields::PointAt(TextPosition cell) {
  // The search runs backwards, so where two fields overlap the one defined last is picked.
  const auto field = std::find_if(fields_.rbegin(), fields_.rend(), [&](const Field& candidate) {
    return candidate.enabled && candidate.Covers(cell);
  });
  if (field == fields_.rend()) return false;
  current_ = field->id;
  return true;
}

void HotFields::Step(Key arrow) {
  // Null when no field is enabled, but then the loop skips them all before it uses `from`.
  const Field* from = Current();
  std::optional<Distance> nearest;
  for (const Field& field : fields_) {
    if (!field.enabled) continue;
    const auto distance = DistanceToward(arrow, from->at, field.at);
    // Down from (5,10) prefers (6,40) at {1,30} to (7,10) at {2,0}. Of equals the first defined
    // wins.
    if (distance && (!nearest || distance < nearest)) {
      nearest = distance;
      current_ = field.id;
    }
  }
}

}  // namespace etchwork::host
