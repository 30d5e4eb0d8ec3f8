// The shapes of symbols, of the components that place them, and of free texts.
#pragma once

#include "host/board/database.h"
#include "host/screen/shape.h"

namespace etchwork::host {

// Of an element that is placed already. Nothing on a hidden layer.
void ElementShapes(const SymbolElement& element, const DrawingStyle& style, const ShapeSink& sink);

void SymbolElementShapes(const StoredSymbol& symbol, int selector, const Placement& placement,
                         const DrawingStyle& style, const ShapeSink& sink);

// Of the pads from `first_pad` on.
void SymbolPadShapes(const StoredSymbol& symbol, int first_pad, const Placement& placement,
                     const DrawingStyle& style, const ShapeSink& sink);

// Body, pads, own symbol and name, whether or not the component has kComponentShown.
void ComponentShapes(const SymbolStore& symbols, const StoredComponent& component,
                     const DrawingStyle& style, const ShapeSink& sink);
void ComponentNameShapes(const StoredComponent& component, const DrawingStyle& style,
                         const ShapeSink& sink);

// Whatever its flags; but an error mark is never plotted, for it would become copper.
void FreeTextShapes(const FreeText& text, const DrawingStyle& style, const ShapeSink& sink);

}  // namespace etchwork::host
