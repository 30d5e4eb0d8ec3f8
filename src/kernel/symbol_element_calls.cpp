// The calls of SymbolCalls that concern the elements of a symbol.
#include "kernel/codes/symbols.h"
#include "kernel/element_numbers.h"
#include "kernel/result_fields.h"
#include "kernel/symbols.h"

namespace etchwork {
namespace {

using enum SymbolCode;
constexpr Service kService = Service::kSymbolOp;
constexpr int kEveryFlag = 0xFF;

template <typename... Values>
std::optional<SymbolElement> ReadElement(Binding& binding, const Values&... values) {
  if (!binding.Call(kService, values...)) return std::nullopt;

  const RecordResult& record = binding.record();
  SymbolElement element{.kind = static_cast<ElementKind>(record.id),
                        .layer = LayerOf(record.field7),
                        .width = record.field8,
                        .rotation = record.field9,
                        .flags = record.flags,
                        .link = record.field11,
                        .index = record.index};
  SetGeometry(element, {record.field1, record.field2, record.field3, record.field4, record.field5});
  if (element.kind == ElementKind::kText) element.text = binding.GetKernelString();
  return element;
}

template <typename... Values>
std::optional<int> NewElementIndex(Binding& binding, const Values&... values) {
  if (!binding.Call(kService, values...)) return std::nullopt;
  return binding.record().index;
}

int IndexAfter(const SymbolElement* previous) { return previous ? previous->index + 1 : 0; }

}  // namespace

std::optional<int> SymbolCalls::AddSymbolElement(SymbolId symbol, const SymbolElement& element) {
  const auto add = [&](const auto&... values) {
    return NewElementIndex(binding_, kAddSymbolElement, symbol, element.kind, values...);
  };
  switch (element.kind) {
    case ElementKind::kLine:
      return add(element.at, element.to, element.layer, element.width);
    case ElementKind::kRectangle:
      return add(element.at, element.extent, element.layer, element.width);
    case ElementKind::kArc:
      return add(element.AsArc(), element.layer, element.width);
    case ElementKind::kCircle:
      return add(element.at, SaturatedWord(element.radius), element.layer, element.width);
    case ElementKind::kText:
      binding_.PutKernelString(element.text);
      return add(element.at, element.layer, element.width, element.rotation);
  }
  return std::nullopt;
}

std::optional<int> SymbolCalls::AddWholeElement(SymbolId symbol, const SymbolElement& element) {
  const std::optional<int> index = AddSymbolElement(symbol, element);
  if (index) {
    SetElementFlags(symbol, *index, {element.flags, kEveryFlag});
    SetElementLink(symbol, *index, element.link);
  }
  return index;
}

std::optional<int> SymbolCalls::AppendLastElement(SymbolId symbol) {
  return NewElementIndex(binding_, kSymbolOp4, symbol);
}

bool SymbolCalls::DeleteSymbolElement(SymbolId symbol, int index) {
  return binding_.Call(kService, kDeleteSymbolElement, symbol, index);
}

bool SymbolCalls::SetElementGeometry(SymbolId symbol, int index, const SymbolElement& geometry) {
  const auto [x, y, third, fourth, fifth] = NumbersOf(geometry);
  return binding_.Call(kService, kSymbolOp61, symbol, index, x, y, third, fourth, fifth);
}

bool SymbolCalls::SetElementStyle(SymbolId symbol, int index, Layer layer, int width,
                                  int rotation) {
  return binding_.Call(kService, kSymbolOp37, symbol, index, layer, width, rotation);
}

bool SymbolCalls::SetElementLink(SymbolId symbol, int index, int link) {
  return binding_.Call(kService, kSymbolOp36, symbol, index, link);
}

bool SymbolCalls::SetElementFlags(SymbolId symbol, int index, FlagChange change) {
  return binding_.Call(kService, kSymbolOp35, symbol, index, change);
}

bool SymbolCalls::SetAllElementFlags(SymbolId symbol, FlagChange change) {
  return binding_.Call(kService, kSymbolOp39, symbol, change);
}

std::optional<int> SymbolCalls::NewLinkNumber(SymbolId symbol) {
  if (!binding_.Call(kService, kSymbolOp26, symbol, kAllElements)) return std::nullopt;
  return binding_.record().field11;
}

std::optional<SymbolElement> SymbolCalls::NextSymbolElement(SymbolId symbol, int start) {
  return ReadElement(binding_, kNextSymbolElement, symbol, start);
}

std::optional<SymbolElement> SymbolCalls::NextFlaggedElement(SymbolId symbol, int start,
                                                             int selector) {
  return ReadElement(binding_, kSymbolOp22, symbol, start, selector);
}

std::optional<SymbolElement> SymbolCalls::FindSymbolElement(SymbolId symbol, int start,
                                                            int selector, int link) {
  return ReadElement(binding_, kFindSymbolElement, symbol, start, selector, link);
}

std::optional<SymbolElement> SymbolCalls::NextPlacedElement(SymbolId symbol, int start,
                                                            const Placement& placement,
                                                            std::optional<int> selector) {
  return selector ? ReadElement(binding_, kSymbolOp54, symbol, start, placement, *selector)
                  : ReadElement(binding_, kSymbolOp54, symbol, start, placement);
}

Walk<SymbolElement> SymbolCalls::SymbolElements(SymbolId symbol, std::optional<int> selector) {
  return Walk<SymbolElement>([=, this](const SymbolElement* previous) {
    return selector ? NextFlaggedElement(symbol, IndexAfter(previous), *selector)
                    : NextSymbolElement(symbol, IndexAfter(previous));
  });
}

Walk<SymbolElement> SymbolCalls::PlacedElements(SymbolId symbol, const Placement& placement,
                                                std::optional<int> selector) {
  return Walk<SymbolElement>([=, this](const SymbolElement* previous) {
    return NextPlacedElement(symbol, IndexAfter(previous), placement, selector);
  });
}

Walk<SymbolElement> SymbolCalls::LinkedElements(SymbolId symbol, int selector, int link) {
  return Walk<SymbolElement>([=, this](const SymbolElement* previous) {
    return FindSymbolElement(symbol, IndexAfter(previous), selector, link);
  });
}

std::optional<SymbolElement> SymbolCalls::PickUnplacedElement(SymbolId symbol, int start,
                                                              int selector,
                                                              const PickWindow& window) {
  return ReadElement(binding_, kSymbolOp25, symbol, start, selector, window);
}

std::optional<SymbolElement> SymbolCalls::PickPlacedElement(SymbolId symbol, int start,
                                                            const Placement& placement,
                                                            int selector,
                                                            const PickWindow& window) {
  return ReadElement(binding_, kSymbolOp28, symbol, start, placement, selector, window);
}

Box SymbolCalls::GetElementBox(SymbolId symbol, int selector, const Placement& placement) {
  binding_.Call(kService, kSymbolOp63, symbol, placement, selector);
  return ResultBox(binding_.record());
}

bool SymbolCalls::DrawSymbolElements(SymbolId symbol, int selector, const Placement& placement) {
  return binding_.Call(kService, kSymbolOp42, symbol, selector, placement);
}

bool SymbolCalls::DrawSymbolElement(SymbolId symbol, int index, int selector,
                                    const Placement& placement) {
  return binding_.Call(kService, kDrawSymbolElement, symbol, index, selector, placement);
}

}  // namespace etchwork
