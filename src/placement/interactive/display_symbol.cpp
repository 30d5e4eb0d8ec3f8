/*
 * Draws grid lines or zones by filling a reserved symbol that a component carries on the board.
 * Both redraws begin with StartEmpty, which removes the previous symbol and its carriers, so lines
 * and zones replace each other. Code that walks the board's components meanwhile can use
 * BoardComponents to pass over the carrier.
 */
#include "placement/interactive/display_symbol.h"

#include <algorithm>

namespace etchwork::placement {
namespace {

constexpr Layer kShownOn = Layer::kComponentPrint;
constexpr int kSolid = 0;

}  // namespace

void DisplaySymbol::RedrawGridSymbol(const GridLines& lines) {
  StartEmpty();
  for (const Axis axis : kAxes) {
    for (const int value : lines[axis]) {
      const auto [from, to] = LineExtent(axis, value);
      kernel_.AddSymbolElement(kPlacerGridSymbol,
                               SymbolElement::MakeLine(from, to, kShownOn, kSolid));
    }
  }
}

bool DisplaySymbol::RedrawZoneSymbol(std::span<const Box> zones) {
  StartEmpty();
  // Stops at the first zone that cannot be added; those before it stay in the symbol.
  return std::ranges::all_of(zones, [this](const Box& zone) {
    const auto rectangle = SymbolElement::MakeRectangle(zone.least, zone.Size(), kShownOn, kSolid);
    return kernel_.AddSymbolElement(kPlacerGridSymbol, rectangle).has_value();
  });
}

// The component is found by its symbol, so one that was saved with the board goes too.
void DisplaySymbol::Remove() {
  // The users are copied to a vector first, since the loop deletes what it runs over. The symbol
  // goes last, after its users.
  for (const Component& carrier : kernel_.SymbolUsers(kPlacerGridSymbol).ToVector()) {
    kernel_.DeleteComponent(carrier.id);
  }
  kernel_.DeleteSymbol(kPlacerGridSymbol);
}

std::vector<Component> DisplaySymbol::BoardComponents() {
  std::vector<Component> components = kernel_.Components().ToVector();
  std::erase_if(components, [](const Component& one) { return one.symbol == kPlacerGridSymbol; });
  return components;
}

void DisplaySymbol::StartEmpty() {
  Remove();
  kernel_.CreateSymbol("", kPlacerGridSymbol);

  const std::optional<ComponentId> carrier = kernel_.CreateComponent("");
  // Without a carrier the symbol still exists and can be filled, but no component shows it.
  if (!carrier) return;
  kernel_.SetComponentFlags(*carrier, SetBits(kComponentNameVisible));
  kernel_.DeleteSchematicComponent(LinkOf(*carrier));
  kernel_.MoveComponent(*carrier, {});
  kernel_.SetComponentSymbol(*carrier, kPlacerGridSymbol);
}

Box LineExtent(Axis axis, int value) {
  // A line of kX has a fixed x, so it runs vertically.
  if (axis == kX) return {{value, -kBoardLimit}, {value, kBoardLimit}};
  return {{-kBoardLimit, value}, {kBoardLimit, value}};
}

}  // namespace etchwork::placement
