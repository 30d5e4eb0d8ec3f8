// SymbolOp, as far as it changes, measures or draws elements.
#include <algorithm>
#include <utility>

#include "host/board/flag_byte.h"
#include "host/scene/extents.h"
#include "host/scene/symbol_shapes.h"
#include "host/services/drawing.h"
#include "host/services/symbol_parts.h"
#include "kernel/element_numbers.h"
#include "kernel/result_fields.h"

namespace etchwork::host {
namespace {

using enum SymbolCode;

SymbolElement* FindElement(SymbolStore& symbols, SymbolId id, int index) {
  StoredSymbol* symbol = symbols.Find(id);
  if (!symbol) return nullptr;
  // Elements are looked up by key and not by place, so an index may be missing between others.
  const auto found = symbol->elements.find(index);
  return found == symbol->elements.end() ? nullptr : &found->second;
}

// Lets `change` take its values, after the two arguments that name the element.
bool ChangeElement(SymbolStore& symbols, Call& call, void (&change)(SymbolElement&, Call&)) {
  const auto id = call.Take<SymbolId>();
  // The index is taken before `change` runs, so that `change` finds its own values next in the
  // call. For an unknown element it does not run, and those values stay unread.
  SymbolElement* element = FindElement(symbols, id, call.TakeNumber());
  if (element) change(*element, call);
  return element != nullptr;
}

// Numbers that the caller leaves out stay as they are.
void TakeGeometry(SymbolElement& element, Call& call) {
  // Starts from the present numbers, which is what keeps those that the caller leaves out: with
  // two arguments left, an element of four numbers gets its first two replaced.
  ElementNumbers numbers = NumbersOf(element);
  // The limit depends on the kind and stops before arguments that follow the geometry. AddElement
  // reads the style next, so its callers must pass the geometry in full, or layer and width would
  // be taken for geometry.
  for (int place = 0; place < GeometryCount(element.kind) && call.ArgumentsLeft() > 0; ++place) {
    numbers[place] = call.TakeNumber();
  }
  SetGeometry(element, numbers);
}

void TakeStyle(SymbolElement& element, Call& call) {
  element.layer = call.TakeLayer();
  element.width = LowByte(call.TakeNumber());
  // Keeps the two lowest bits, so the rotation is 0 to 3: 5 becomes 1 and -1 becomes 3. For other
  // kinds no such argument is read.
  if (element.kind == ElementKind::kText) element.rotation = call.TakeNumber() & 3;
}

void TakeLink(SymbolElement& element, Call& call) { element.link = call.TakeNumber(); }

void TakeFlags(SymbolElement& element, Call& call) {
  ChangeFlags(element.flags, call.TakeFlagChange());
}

bool GiveNewIndex(std::optional<int> index, Call& call) {
  // No index means that the element was not added, and the record then keeps its old one.
  if (index) call.record.index = *index;
  return index.has_value();
}

bool AddElement(SymbolStore& symbols, Call& call) {
  const auto id = call.Take<SymbolId>();
  // The kind has to come first, as it decides how many numbers TakeGeometry reads and whether
  // TakeStyle expects a rotation. It comes unchecked from the caller, hence the test before either
  // runs.
  SymbolElement element{.kind = call.Take<ElementKind>()};
  if (!IsElementKind(element.kind)) return false;

  TakeGeometry(element, call);
  TakeStyle(element, call);
  if (element.kind == ElementKind::kText) element.text = call.text;
  return GiveNewIndex(symbols.AppendElement(id, std::move(element)), call);
}

bool AppendLastElement(KernelState& state, Call& call) {
  const std::optional<SymbolElement>& last = state.symbol_registers.last_element;
  // Fails before taking the symbol id if no element has been remembered. The remembered one is
  // copied, so it can be appended again, also to other symbols.
  return last &&
         GiveNewIndex(state.database.symbols.AppendElement(call.Take<SymbolId>(), *last), call);
}

bool DeleteElement(SymbolStore& symbols, Call& call) {
  const auto id = call.Take<SymbolId>();
  return symbols.EraseElement(id, call.TakeNumber());
}

bool SetAllElementFlags(SymbolStore& symbols, Call& call) {
  StoredSymbol* symbol = symbols.Find(call.Take<SymbolId>());
  if (!symbol) return false;
  // The change is taken once, before the loop, and applied to each element. A symbol without
  // elements still counts as success.
  const FlagChange change = call.TakeFlagChange();
  for (auto& [index, element] : symbol->elements) ChangeFlags(element.flags, change);
  return true;
}

// Gives a link number above those in use. Links 3 and 7 give 8, with the gap left unfilled, and a
// symbol without links gives 1. Nothing is reserved, so the same number returns until an element
// carries it.
bool GiveNewLink(const SymbolStore& symbols, Call& call) {
  const StoredSymbol* symbol = symbols.Find(call.Take<SymbolId>());
  if (!symbol) return false;

  int highest = 0;
  for (const auto& [index, element] : symbol->elements) highest = std::max(highest, element.link);
  // One more would no longer fit in a word, so the call fails here.
  if (highest == kGreatestWord) return false;
  call.record.field11 = highest + 1;
  return true;
}

bool GiveElementBox(const KernelState& state, Call& call) {
  const StoredSymbol* symbol = state.database.symbols.Find(call.Take<SymbolId>());
  const Placement placement = call.TakePlacement();
  const int selector = call.TakeNumber();

  std::optional<Box> box;
  if (symbol) box = ElementsExtent(*symbol, selector, placement, CurrentStyle(state));
  // The box is written on failure too, as an empty one, so the caller does not see the box of an
  // earlier call.
  PutResultBox(call.record, box.value_or(Box::Empty()));
  return box.has_value();
}

bool DrawElements(KernelState& state, Call& call) {
  const SymbolStore& symbols = state.database.symbols;
  const auto id = call.Take<SymbolId>();
  const int selector = call.TakeNumber();
  const Placement placement = call.TakePlacement();
  // Decides the result of the call, since the shapes are produced inside a callback that cannot
  // report a missing symbol.
  if (!symbols.Find(id)) return false;

  DrawObject(state, call, [=, &symbols](const DrawingStyle& style, const ShapeSink& sink) {
    // Looks the symbol up by id whenever the callback runs and keeps no pointer to it, so it draws
    // the symbol as it stands at that moment, or nothing if it is gone. The store is held by
    // reference and must outlive the callback.
    const StoredSymbol* symbol = symbols.Find(id);
    if (symbol) SymbolElementShapes(*symbol, selector, placement, style, sink);
  });
  return true;
}

bool DrawElement(KernelState& state, Call& call) {
  SymbolStore& symbols = state.database.symbols;
  const auto id = call.Take<SymbolId>();
  const int index = call.TakeNumber();
  const int selector = call.TakeNumber();
  const Placement placement = call.TakePlacement();
  if (!FindElement(symbols, id, index)) return false;

  DrawObject(state, call, [=, &symbols](const DrawingStyle& style, const ShapeSink& sink) {
    const SymbolElement* element = FindElement(symbols, id, index);
    // An element that the selector leaves out draws nothing, yet the call succeeds, because it
    // does exist.
    if (element && element->Matches(selector))
      ElementShapes(Placed(*element, placement), style, sink);
  });
  return true;
}

}  // namespace

// An empty result means that the code does not belong to this group, so the caller can try another
// one; false means that it does, but that the operation failed.
std::optional<bool> ServeElementCode(SymbolCode code, KernelState& state, Call& call) {
  SymbolStore& symbols = state.database.symbols;
  switch (code) {
    case kAddSymbolElement:
      return AddElement(symbols, call);
    case kSymbolOp4:
      return AppendLastElement(state, call);
    case kDeleteSymbolElement:
      return DeleteElement(symbols, call);
    case kSymbolOp26:
      return GiveNewLink(symbols, call);
    case kSymbolOp35:
      // The same function serves the changes of flags, link, style and geometry; they differ in
      // which values they read after the symbol and the index.
      return ChangeElement(symbols, call, TakeFlags);
    case kSymbolOp36:
      return ChangeElement(symbols, call, TakeLink);
    case kSymbolOp37:
      return ChangeElement(symbols, call, TakeStyle);
    case kSymbolOp39:
      return SetAllElementFlags(symbols, call);
    case kSymbolOp42:
      return DrawElements(state, call);
    case kDrawSymbolElement:
      return DrawElement(state, call);
    case kSymbolOp61:
      return ChangeElement(symbols, call, TakeGeometry);
    case kSymbolOp63:
      return GiveElementBox(state, call);
    default:
      return std::nullopt;
  }
}

}  // namespace etchwork::host
