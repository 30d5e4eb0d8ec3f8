/*
 * Collects the conductors that share a link, with their pad, and computes shifted or turned copies
 * of them. Nothing here writes to the symbol: callers test a copy with IsInRange and then store it
 * themselves.
 */
#include "library/shapes/shape_group.h"

#include <algorithm>

#include "library/symbol_core/element_geometry.h"

namespace etchwork::library::jalots {

ShapeGroup ShapeGroup::Shifted(Point offset) const {
  ShapeGroup moved = *this;
  // The qualifier is needed, because the member of the same name hides the free function.
  for (SymbolElement& element : moved.elements) element = library::Shifted(element, offset);
  if (pad) moved.pad->at += offset;
  return moved;
}

ShapeGroup ShapeGroup::Rotated(Point centre, double degrees) const {
  ShapeGroup turned = *this;
  for (SymbolElement& element : turned.elements) {
    element = library::Rotated(element, centre, degrees);
  }
  if (pad) turned.pad->at = library::Rotated(pad->at, centre, degrees);
  return turned;
}

// A missing pad counts as in range.
bool ShapeGroup::IsInRange() const {
  return (!pad || kBoardArea.Contains(pad->at)) &&
         std::ranges::all_of(elements, library::IsInRange);
}

bool ShapeGroup::HasRectangle() const {
  return std::ranges::count(elements, ElementKind::kRectangle, &SymbolElement::kind) != 0;
}

// The link selects the case: 0 is a conductor on its own, a positive link a group without a pad,
// and -3 a group on pad 3.
ShapeGroup GroupOf(SymbolCalls& kernel, SymbolId symbol, const SymbolElement& conductor) {
  ShapeGroup group{.link = conductor.link};
  if (group.link != 0) {
    group.elements = kernel.LinkedElements(symbol, kDrawnElements, group.link).ToVector();
  }
  // Guarantees at least the conductor itself, also when the kernel lists none for the link.
  if (group.elements.empty()) group.elements = {conductor};
  if (group.link < 0) group.pad = kernel.GetSymbolEntry(symbol, -group.link);
  return group;
}

}  // namespace etchwork::library::jalots
