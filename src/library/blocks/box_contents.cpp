/*
 * Decides what a box holds by one point of each element or pad. For elements, the kernel's pick
 * window yields candidates, and the exact test against edit mode and box follows here.
 */
#include "library/blocks/box_contents.h"

#include <algorithm>

#include "library/symbol_core/element_geometry.h"

namespace etchwork::library::gosten {

Point TestPoint(const SymbolElement& element) {
  if (element.kind == ElementKind::kArc) return ArcStart(element.AsArc());
  return CentreOf(element).value_or(element.at);
}

std::vector<SymbolElement> FindInBox(SymbolEditor& editor, const Box& box, int selector) {
  // A window has an even size, so it is taken a little larger.
  const PickWindow window{box.Centre(), Midpoint({}, box.Grown(1).Size())};

  std::vector<SymbolElement> inside;
  int start = 0;
  while (auto element = editor.kernel.PickUnplacedElement(editor.symbol, start, selector, window)) {
    // The search resumes behind the element just found. Without this step the same one would be
    // picked again and the loop would not end.
    start = element->index + 1;
    if (editor.SuitsMode(*element) && box.Contains(TestPoint(*element))) inside.push_back(*element);
  }
  return inside;
}

std::vector<PadRecord> PadsInBox(SymbolEditor& editor, const Box& box) {
  std::vector<PadRecord> pads = editor.kernel.SymbolPads(editor.symbol).ToVector();
  std::erase_if(pads, [&](const PadRecord& pad) { return !box.Contains(pad.at); });
  std::ranges::reverse(pads);
  return pads;
}

}  // namespace etchwork::library::gosten
