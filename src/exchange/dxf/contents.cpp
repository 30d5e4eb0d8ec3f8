/*
 * Settles what the export calls its blocks and which symbols take part. A block has to get the
 * same name where it is defined and where it is inserted, since an INSERT finds its block by name
 * alone.
 */
#include "exchange/dxf/contents.h"

#include "platform/text.h"

namespace etchwork::exchange::dxf {

// Symbol 7 becomes $7, while a negative number such as -112 keeps just its last two characters and
// becomes $GND12.
std::string BlockName(SymbolId symbol) {
  if (symbol == kDesignNotesSymbol) return "$DES";
  if (symbol == kDimensionSymbol) return "$DIM";
  const std::string number = std::to_string(symbol.number());
  return symbol.number() < 0 ? "$GND" + LastCharacters(number, 2) : "$" + number;
}

std::string DiskBlockName(int diameter) { return "$E" + std::to_string(diameter); }

bool HasBlock(Kernel& kernel, const Component& component) {
  const auto symbol = kernel.GetSymbol(component.symbol);
  return symbol && symbol->id.number() > 0 && !CutAtBlank(symbol->name).empty();
}

bool IsShown(Kernel& kernel, SymbolId symbol) {
  const auto found = kernel.GetSymbol(symbol);
  return found && (found->flags & kSymbolHidden) == 0;
}

std::vector<SymbolId> GroundPlanes(Kernel& kernel) {
  std::vector<SymbolId> planes;
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    if (kernel.GetSymbol(CopperAreaSymbol(area))) planes.push_back(CopperAreaSymbol(area));
  }
  return planes;
}

}  // namespace etchwork::exchange::dxf
