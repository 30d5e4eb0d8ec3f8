// The geometry of an element as five numbers, the form in which calls and files carry it.
#pragma once

#include <array>

#include "kernel/symbol_element.h"

namespace etchwork {

// The point `at`, then: a line's second end; a rectangle's extent; a text's length; a circle's
// radius; an arc's radius, start and sweep. The rest are zero.
using ElementNumbers = std::array<int, 5>;

bool IsElementKind(ElementKind kind);

// How many of the numbers say where the kind lies. The length of a text is not among them.
int GeometryCount(ElementKind kind);

// Lengths and coordinates are saturated to words.
ElementNumbers NumbersOf(const SymbolElement& element);

// Takes those that the element's kind uses.
void SetGeometry(SymbolElement& element, const ElementNumbers& numbers);

}  // namespace etchwork
