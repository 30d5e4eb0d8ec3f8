// Reduces the pads of the board's symbols, and its copper areas, to the shapes that the router
// keeps clear of.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "kernel/kernel.h"
#include "router/tables/tables.h"

namespace etchwork::router {

// A pin of a symbol.
struct SymbolEntry {
  Point offset;
  const PadShape* shape = nullptr;
  std::optional<Layer> only_layer;  // Of a pad without a hole, before any mirroring.
};

struct CopperArea {
  Pad pad;
  NetId net;
};

struct Symbols {
  std::map<SymbolId, std::vector<SymbolEntry>> entries;
  std::vector<CopperArea> copper_areas;
};

// Around all its strokes.
Box TextBox(Kernel& kernel, Point at, std::string_view text, const TextStyle& style);

// The shapes go into the tables.
[[nodiscard]] Failure LoadSymbols(Kernel& kernel, Tables& tables, Symbols& symbols);

}  // namespace etchwork::router
