/*
 * Reads the kernel's symbols and reduces their pads and copper areas to lists of boxes, measured
 * from the pad's or area's own origin. LoadSymbols takes the symbols first and the copper areas
 * after them. Both paths build a shape and pass it to KeepShape, which stores equal shapes once,
 * so entries and areas point into the tables, which must outlive them. The first failure ends the
 * load, and what was added before it stays.
 */
#include "router/board/load_symbols.h"

#include <algorithm>
#include <span>
#include <utility>

namespace etchwork::router {
namespace {

// Of one symbol.
constexpr int kMostEntries = 512;
constexpr int kMostSymbolItems = 2047;

// A pad has one size for all middle layers; this one stands for them.
constexpr Layer kMiddleLayers = LayerOf(LayerNumber(Layer::kComponent) + 1);

// Rounds up so that an odd size is not cut short: 13 gives 7, and a square grown by that is 14
// wide.
constexpr int HalfRoundedUp(int size) { return (size + 1) / 2; }

bool IsCopper(const SymbolElement& element) {
  return (IsRoutingLayer(element.layer) || IsMiddleLayer(element.layer)) &&
         !element.Matches(kAttributeText);
}

// Around all the copper of the element.
Box ElementBox(Kernel& kernel, const SymbolElement& element) {
  switch (element.kind) {
    case ElementKind::kLine:
      return Box::Spanning(element.at, element.to).Grown(HalfRoundedUp(element.width));
    case ElementKind::kRectangle:
      return element.AsBox();
    case ElementKind::kText:
      return TextBox(kernel, element.at, element.text,
                     {.layer = element.layer, .size = element.width, .rotation = element.rotation});
    default:
      return ArcExtent(element.AsArc()).Grown(HalfRoundedUp(element.width));
  }
}

// Offsets from the origin let pads at different places share one shape.
PadItem ElementItem(Kernel& kernel, const SymbolElement& element, Point origin) {
  const Box box = ElementBox(kernel, element);
  return {{box.least - origin, box.greatest - origin}, element.layer};
}

// Every pad blocks the cells of a square. The elements that belong to it follow.
PadShape ShapeOfPad(Kernel& kernel, const PadRecord& pad, std::span<const SymbolElement> elements) {
  PadShape shape;
  const auto add_square = [&shape](int size, std::optional<Layer> layer, bool round) {
    if (size > 0) shape.push_back({Box{}.Grown(HalfRoundedUp(size)), layer, size, round});
  };
  // The hole has no layer, which makes it block both routing layers when it is painted.
  add_square(pad.sizes.hole, {}, true);
  for (const Layer layer : {Layer::kComponent, kMiddleLayers, Layer::kSolder}) {
    add_square(pad.sizes.On(layer), layer, !pad.IsSquareOn(layer));
  }

  for (const SymbolElement& element : elements) {
    // An element belongs to a pad when its link is the pad's number negated: link -3 goes with pad
    // 3.
    if (element.link == -pad.number && IsCopper(element)) {
      shape.push_back(ElementItem(kernel, element, pad.at));
    }
  }
  return shape;
}

// A pad without a hole is reached on the first routing layer on which it has copper.
std::optional<Layer> OnlyLayer(const PadRecord& pad, const PadShape& shape) {
  if (pad.sizes.hole > 0 || shape.empty()) return {};
  // Reading the layer unchecked relies on the return above: the hole's square is the one item
  // without a layer.
  const auto outer =
      std::ranges::find_if(shape, [](const PadItem& item) { return IsRoutingLayer(*item.layer); });
  return outer == shape.end() ? kMiddleLayers : outer->layer;
}

// The equal shape in the tables, which is added if need be. Null when there is no room for that.
const PadShape* KeepShape(Tables& tables, PadShape shape) {
  // Totals the items of the new shape and the kept ones. An equal shape returns before the limit
  // is tested.
  auto items = std::ssize(shape);
  for (const PadShape& kept : tables.shapes) {
    if (kept == shape) return &kept;
    items += std::ssize(kept);
  }
  // With a table size of 100, a total of 98 items still fits and 99 is refused.
  if (items >= tables.sizes.padstacks - 1) return nullptr;
  // Callers keep this address, so later additions must not move the shapes.
  return &tables.shapes.emplace_back(std::move(shape));
}

Failure LoadEntries(Kernel& kernel, Tables& tables, const Symbol& symbol,
                    std::vector<SymbolEntry>& entries) {
  if (symbol.pad_count > kMostEntries) return RouterError::kTooManyEntries;

  const std::vector<SymbolElement> elements = kernel.SymbolElements(symbol.id).ToVector();
  std::size_t items = 0;
  for (const PadRecord& pad : kernel.SymbolPads(symbol.id)) {
    const PadShape shape = ShapeOfPad(kernel, pad, elements);
    // Counted before sharing, so two equal pads of 3 items use up 6 of the symbol's limit.
    items += shape.size();
    if (items > kMostSymbolItems) return RouterError::kSymbolTooComplex;

    const PadShape* kept = KeepShape(tables, shape);
    if (!kept) return RouterError::kTooManyPadTypes;
    entries.push_back({pad.at, kept, OnlyLayer(pad, shape)});
  }
  return {};
}

Failure LoadCopperArea(Kernel& kernel, Tables& tables, SymbolId area, Symbols& symbols) {
  PadShape shape;
  for (const SymbolElement& element : kernel.SymbolElements(area)) {
    if (IsCopper(element)) shape.push_back(ElementItem(kernel, element, {}));
  }
  // An area without copper is passed over and is not a failure.
  if (shape.empty()) return {};

  const PadShape* kept = KeepShape(tables, std::move(shape));
  if (!kept) return RouterError::kTooManyPadTypes;

  // A text element names the area's net. Without one, or when the kernel finds no such net, the
  // area gets a default NetId.
  const auto name = kernel.FindSymbolElement(area, 0, kAttributeText, kNameTextLink);
  const auto net = name ? kernel.FindNet(name->text) : std::nullopt;
  symbols.copper_areas.push_back({{kept}, net ? net->id : NetId()});
  return {};
}

}  // namespace

Box TextBox(Kernel& kernel, Point at, std::string_view text, const TextStyle& style) {
  const Point extent = kernel.MeasureText(style.rotation, style.size, IsSolderSide(style.layer),
                                          static_cast<int>(text.size()));
  const int stroke = kernel.GetParameter(ParamTextStroke(style.size));
  return Box::Spanning(at, at + extent).Grown(HalfRoundedUp(stroke));
}

Failure LoadSymbols(Kernel& kernel, Tables& tables, Symbols& symbols) {
  int entry_count = 0;
  for (const Symbol& symbol : kernel.Symbols()) {
    if (const Failure failure = LoadEntries(kernel, tables, symbol, symbols.entries[symbol.id])) {
      return failure;
    }
    entry_count += symbol.pad_count;
    // The total must stay below the table size: with 100, a total of 99 passes and 100 fails.
    if (entry_count >= tables.sizes.symbol_entries) return RouterError::kEntryTableFull;
  }

  for (int area = 1; area <= kCopperAreaCount; ++area) {
    if (const Failure failure = LoadCopperArea(kernel, tables, CopperAreaSymbol(area), symbols)) {
      return failure;
    }
  }
  return {};
}

}  // namespace etchwork::router
