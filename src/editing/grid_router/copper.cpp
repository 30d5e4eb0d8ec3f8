/*
 * Turns pads and drawn elements into shapes, each a line or box widened by a radius, and measures
 * how far a line stays from them. A shape carries a mask of layers, so one entry can stand for
 * copper on several, as a pin's hole does. Board elements and pad elements go through the same
 * conversion, but only AddCopperElement filters them by layer first.
 */
#include "editing/grid_router/copper.h"

#include <algorithm>
#include <array>

namespace etchwork::editing::grid_router {
namespace {

// Goes round the corners in order, so the four sides close. For a box from (0, 0) to (10, 5), a is
// (0, 5) and b is (10, 0).
std::array<Segment, 4> Sides(const Box& box) {
  const Point a{box.least.x, box.greatest.y};
  const Point b{box.greatest.x, box.least.y};
  return {{{box.least, a}, {a, box.greatest}, {box.greatest, b}, {b, box.least}}};
}

// Other kinds, such as texts, add nothing. A rectangle has radius 0 because its box is already the
// full extent.
void AddElement(std::vector<CopperShape>& copper, const SymbolElement& element) {
  if (element.kind == ElementKind::kLine) {
    copper.push_back(
        {{element.at, element.to}, element.width / 2.0, false, LayerBit(element.layer)});
  } else if (element.kind == ElementKind::kRectangle) {
    copper.push_back({{element.at, element.at + element.extent}, 0, true, LayerBit(element.layer)});
  } else if (element.kind == ElementKind::kArc || element.kind == ElementKind::kCircle) {
    // The whole disc that the arc bounds: more than its copper, never less.
    copper.push_back({{element.at, element.at},
                      element.radius + element.width / 2.0,
                      false,
                      LayerBit(element.layer)});
  }
}

}  // namespace

void AddCopperElement(std::vector<CopperShape>& copper, const SymbolElement& element) {
  if ((LayerBit(element.layer) & kCopperLayers) != 0) AddElement(copper, element);
}

double CopperShape::DistanceTo(const Segment& line) const {
  double distance = 0;
  if (!filled) {
    distance = Distance(line, core);
  } else {
    const Box box = core.AsBox();
    // A line that crosses the box or lies inside it keeps distance 0; measuring to the sides alone
    // would give an inner line a positive one.
    if (!SegmentMeetsBox(line, box)) {
      // Starts from a real distance to a corner of the box, which the sides can only lower.
      distance = Distance(line.from, core.from);
      for (const Segment& side : Sides(box)) distance = std::min(distance, Distance(line, side));
    }
  }
  // Taking off the radius may go below zero: 5 from the core with radius 2 leaves 3, but 1 leaves
  // -1, which counts as 0.
  return std::max(distance - radius, 0.0);
}

std::vector<CopperShape> PadCopper(Kernel& kernel, const Component& component,
                                   const PadRecord& pad) {
  std::vector<CopperShape> copper;
  if (pad.sizes.hole > 0) {
    copper.push_back({{pad.at, pad.at}, pad.sizes.hole / 2.0, false, kCopperLayers});
  }
  for (const Layer layer : kAllLayers) {
    if ((LayerBit(layer) & kCopperLayers) == 0) continue;
    const int size = pad.sizes.On(layer);
    if (size <= 0) continue;
    if (pad.IsSquareOn(layer)) {
      // The integer half loses the odd mil and the radius gives it back: size 25 has corner 12 and
      // radius 0.5, so the square still reaches 12.5 each way.
      const Point corner{size / 2, size / 2};
      copper.push_back(
          {{pad.at - corner, pad.at + corner}, size / 2.0 - corner.x, true, LayerBit(layer)});
    } else {
      copper.push_back({{pad.at, pad.at}, size / 2.0, false, LayerBit(layer)});
    }
  }
  if (const auto placement = kernel.GetComponentPlacement(component.id)) {
    for (const SymbolElement& element :
         kernel.LinkedElements(component.symbol, kBodyElements, -pad.number)) {
      // Elements linked to the negated pad number belong to this pad. They are stored in the
      // symbol's coordinates and must be placed first. No layer filter applies here, so the mask
      // may hold bits outside kCopperLayers.
      AddElement(copper, Placed(element, *placement));
    }
  }
  return copper;
}

int PadLayers(const std::vector<CopperShape>& copper) {
  int layers = 0;
  for (const CopperShape& shape : copper) layers |= shape.layers;
  return layers;
}

// An unknown pin gives 0, the same answer as a pin without copper.
int PadLayers(Kernel& kernel, PinId pin) {
  const auto component = kernel.GetComponent(pin.component);
  const auto pad = kernel.GetComponentPin(pin);
  if (!component || !pad) return 0;
  return PadLayers(PadCopper(kernel, *component, *pad));
}

}  // namespace etchwork::editing::grid_router
