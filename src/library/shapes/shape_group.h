// A shape group: conductors that hang together, and their pad if they have one.
#pragma once

#include <optional>
#include <vector>

#include "kernel/symbols.h"

namespace etchwork::library::jalots {

// A copy of what the symbol holds; indices and the pad's number say where it came from.
struct ShapeGroup {
  int link = 0;
  std::vector<SymbolElement> elements;
  std::optional<PadRecord> pad;

  ShapeGroup Shifted(Point offset) const;
  ShapeGroup Rotated(Point centre, double degrees) const;

  bool IsInRange() const;
  bool HasRectangle() const;  // Then it can take quarter turns only.
};

// The group of that conductor, as the last connectivity pass has left it.
ShapeGroup GroupOf(SymbolCalls& kernel, SymbolId symbol, const SymbolElement& conductor);

}  // namespace etchwork::library::jalots
