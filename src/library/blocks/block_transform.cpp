/*
 * Turns, mirrors and scales vectors, and builds on that to relocate whole elements: points go
 * through the full move, extents through the vector part alone, and arcs have their angles
 * converted as well.
 */
#include "library/blocks/block_transform.h"

namespace etchwork::library::gosten {
namespace {

// Makes each angle a of the arc into `twice_axis` - a.
void Reflect(SymbolElement& arc, int twice_axis) {
  arc.start = twice_axis - arc.start;
  arc.sweep = -arc.sweep;
}

}  // namespace

Point BlockTransform::OfVector(Point vector) const {
  const Point turned = Turned(vector, quarter_turns);
  return {Round(turned.x * (mirrors_x ? -scale : scale)),
          Round(turned.y * (mirrors_y ? -scale : scale))};
}

SymbolElement BlockTransform::Of(SymbolElement element) const {
  element.at = Of(element.at);
  element.extent = OfVector(element.extent);
  element.radius = Round(element.radius * scale);
  if (element.kind == ElementKind::kLine) element.to = Of(element.to);
  if (element.kind == ElementKind::kText) element.rotation = (element.rotation + quarter_turns) % 4;
  if (element.kind == ElementKind::kArc) {
    element.start += quarter_turns * kQuarterTurn;
    // In degrees, an arc from 30 sweeping 60 becomes one from 150 sweeping -60. A start of 270
    // becomes -90, which the modulo below brings back to 270.
    if (mirrors_x) Reflect(element, 2 * kQuarterTurn);
    if (mirrors_y) Reflect(element, kFullTurn);
    element.start = Modulo(element.start, kFullTurn);
  }
  return element;
}

}  // namespace etchwork::library::gosten
