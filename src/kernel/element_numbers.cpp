/*
 * Converts an element's geometry to five plain numbers and back, with the element's kind deciding
 * what the last three mean. NumbersOf and SetGeometry must keep the same order for each kind, and
 * GeometryCount must agree with both.
 */
#include "kernel/element_numbers.h"

namespace etchwork {
namespace {

ElementNumbers Saturated(ElementNumbers numbers) {
  for (int& number : numbers) number = SaturatedWord(number);
  return numbers;
}

}  // namespace

// A number cast to ElementKind that matches none of the cases counts 0 and so is rejected.
bool IsElementKind(ElementKind kind) { return GeometryCount(kind) > 0; }

int GeometryCount(ElementKind kind) {
  switch (kind) {
    case ElementKind::kText:
      return 2;
    case ElementKind::kCircle:
      return 3;
    case ElementKind::kLine:
    case ElementKind::kRectangle:
      return 4;
    case ElementKind::kArc:
      return 5;
  }
  return 0;
}

ElementNumbers NumbersOf(const SymbolElement& element) {
  const auto [x, y] = element.at;
  switch (element.kind) {
    case ElementKind::kLine:
      return Saturated({x, y, element.to.x, element.to.y});
    case ElementKind::kRectangle:
      return Saturated({x, y, element.extent.x, element.extent.y});
    case ElementKind::kText:
      // The length takes the third place although GeometryCount gives 2 for a text; SetGeometry
      // ignores it.
      return Saturated({x, y, static_cast<int>(element.text.size())});
    case ElementKind::kArc:
      return Saturated({x, y, element.radius, element.start, element.sweep});
    case ElementKind::kCircle:
      return Saturated({x, y, element.radius});
  }
  return {};
}

void SetGeometry(SymbolElement& element, const ElementNumbers& numbers) {
  const auto [x, y, third, fourth, fifth] = numbers;
  element.at = {x, y};
  switch (element.kind) {
    case ElementKind::kLine:
      element.to = {third, fourth};
      break;
    case ElementKind::kRectangle:
      element.extent = {third, fourth};
      break;
    case ElementKind::kArc:
      element.start = fourth;
      element.sweep = fifth;
      // An arc shares the circle's radius step: 10, 20, 50, 0, 360 gives radius 50, start 0 and a
      // sweep of a quarter turn.
      [[fallthrough]];
    case ElementKind::kCircle:
      element.radius = third;
      break;
    case ElementKind::kText:
      break;
  }
}

}  // namespace etchwork
