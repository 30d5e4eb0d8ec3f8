// The geometry of a new element from the control points, with clicks for those that are missing.
// Each gives nothing when it was cancelled or refused.
#pragma once

#include <optional>

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

std::optional<SymbolElement> PickLine(SymbolEditor& editor, const ControlPoints& points);
std::optional<SymbolElement> PickRectangle(SymbolEditor& editor, const ControlPoints& points);
std::optional<SymbolElement> PickArc(SymbolEditor& editor, const ControlPoints& points);
std::optional<SymbolElement> PickCircle(SymbolEditor& editor, const ControlPoints& points);

}  // namespace etchwork::library::sirmak
