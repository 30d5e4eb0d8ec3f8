// Symbols: the footprints and schematic symbols of the local library, and the reserved ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/binding.h"
#include "kernel/pads.h"
#include "kernel/symbol_element.h"
#include "kernel/walk.h"

namespace etchwork {

// Library symbols have positive ids. Walks and searches by name see no others.
inline constexpr SymbolId kDesignNotesSymbol{-10001};  // "@DES"
inline constexpr SymbolId kDimensionSymbol{-10002};    // "@DIM"
inline constexpr SymbolId kScratchSymbol{-10010};
inline constexpr SymbolId kAirgapMaskSymbol{-10011};  // "@AG.MASK"
inline constexpr SymbolId kRouteWindowSymbol{-10012};
inline constexpr SymbolId kPlacerGridSymbol{-10013};
inline constexpr SymbolId kSheetSymbol{-30000};
inline constexpr SymbolId kPenPlotFrameSymbol{-30001};

// The copper areas are numbered 1 to 8.
inline constexpr int kCopperAreaCount = 8;
constexpr SymbolId CopperAreaSymbol(int area) {
  return SymbolId(area == 1 ? -10000 : -10001 - area);
}

// The notes that belong to one component.
constexpr SymbolId OwnSymbol(ComponentId component) { return SymbolId(-component.number()); }

inline constexpr int kSymbolEdited = 1;
inline constexpr int kSymbolPlacedUnmirrored = 16;  // These two choose what the width tally counts.
inline constexpr int kSymbolPlacedMirrored = 32;
inline constexpr int kSymbolMarked = 64;
inline constexpr int kSymbolHidden = 128;

struct Symbol {
  SymbolId id;
  std::string name;  // Eight characters.
  int flags = 0;
  int pad_count = 0;
};

struct PadHit {
  int number = 0;
  Point at;
};

// What came of loading a library file. Unless room ran out, a search may go on elsewhere.
template <typename LoadedId>
struct Loaded {
  LoadedId id;  // None when it failed.
  bool out_of_room = false;

  explicit operator bool() const { return static_cast<bool>(id); }
};

// Searches give the first fitting element whose index is `start` or more: go on with index + 1.
class SymbolCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  bool SaveDatabase(std::string_view path);
  void ClearDatabase();

  std::optional<SymbolId> CreateSymbol(std::string_view name, SymbolId id = {});
  bool DeleteSymbol(SymbolId symbol);
  bool RenameSymbol(SymbolId symbol, std::string_view name);
  bool RenumberSymbol(SymbolId symbol, SymbolId new_id);
  bool SetSymbolFlags(SymbolId symbol, FlagChange change);
  void SetAllSymbolFlags(FlagChange change);  // Reserved symbols too.
  std::optional<Symbol> GetSymbol(SymbolId symbol);
  std::optional<Symbol> FindSymbol(std::string_view name);
  std::optional<Symbol> NextSymbolId(SymbolId from);  // That one, or the next above it.
  Walk<Symbol> Symbols();
  int GetLibraryUsage();  // Tenths of a percent.

  // Loading makes a new library symbol with the name in the file, even if that name is in use.
  Loaded<SymbolId> LoadSymbolFile(std::string_view path);
  bool SaveSymbolFile(SymbolId symbol, std::string_view path);

  // A new pad is round.
  bool AddSymbolPad(SymbolId symbol, Point at, const PadSizes& sizes, int position = kAppend);
  bool AddSymbolEntry(SymbolId symbol, Point at, const EntryName& name, int position = kAppend);
  bool DeleteSymbolPad(SymbolId symbol, int pad);
  bool MoveSymbolPad(SymbolId symbol, int pad, Point to);
  bool SetPadValues(SymbolId symbol, int pad, const PadSizes& sizes);
  bool SetEntryName(SymbolId symbol, int pad, const EntryName& name);
  bool SetPadShape(SymbolId symbol, int pad, FlagChange change);
  std::optional<PadRecord> GetSymbolEntry(SymbolId symbol, int pad);  // With its shape.
  Walk<PadRecord> SymbolPads(SymbolId symbol);
  std::optional<PadHit> PickSymbolPad(SymbolId symbol, const PickWindow& window, int first_pad = 1);

  // Each gives the new element's index. The first takes geometry, text and style, and leaves an
  // ordinary element without a link; the second takes flags and link too. The third copies the
  // element that was read last, as it is stored.
  std::optional<int> AddSymbolElement(SymbolId symbol, const SymbolElement& element);
  std::optional<int> AddWholeElement(SymbolId symbol, const SymbolElement& element);
  std::optional<int> AppendLastElement(SymbolId symbol);

  bool DeleteSymbolElement(SymbolId symbol, int index);
  bool SetElementGeometry(SymbolId symbol, int index, const SymbolElement& geometry);
  bool SetElementStyle(SymbolId symbol, int index, Layer layer, int width, int rotation);
  bool SetElementLink(SymbolId symbol, int index, int link);
  bool SetElementFlags(SymbolId symbol, int index, FlagChange change);
  bool SetAllElementFlags(SymbolId symbol, FlagChange change);
  std::optional<int> NewLinkNumber(SymbolId symbol);

  std::optional<SymbolElement> NextSymbolElement(SymbolId symbol, int start);
  std::optional<SymbolElement> NextFlaggedElement(SymbolId symbol, int start, int selector);
  std::optional<SymbolElement> FindSymbolElement(SymbolId symbol, int start, int selector,
                                                 int link);
  std::optional<SymbolElement> NextPlacedElement(SymbolId symbol, int start,
                                                 const Placement& placement,
                                                 std::optional<int> selector = {});

  // Without a selector these give every element, also one that has no class.
  Walk<SymbolElement> SymbolElements(SymbolId symbol, std::optional<int> selector = {});
  Walk<SymbolElement> PlacedElements(SymbolId symbol, const Placement& placement,
                                     std::optional<int> selector = {});
  Walk<SymbolElement> LinkedElements(SymbolId symbol, int selector, int link);

  // Picks see shown layers only and ignore widths; rectangles and circles count as filled.
  std::optional<SymbolElement> PickUnplacedElement(SymbolId symbol, int start, int selector,
                                                   const PickWindow& window);
  std::optional<SymbolElement> PickPlacedElement(SymbolId symbol, int start,
                                                 const Placement& placement, int selector,
                                                 const PickWindow& window);

  // Around the pads' centres, or the elements' centre lines. Box::Empty() when there are none.
  Box GetPadBox(SymbolId symbol, const Placement& placement = {}, int first_pad = 1);
  Box GetElementBox(SymbolId symbol, int selector, const Placement& placement = {});

  // For GetWidthTally: the first empties the tally before it counts.
  void CountLibraryWidths(LayerFilter layer);
  bool AddSymbolWidths(SymbolId symbol, LayerFilter layer);

  bool DrawSymbolPads(SymbolId symbol, const Placement& placement = {}, int first_pad = 1);
  bool DrawSymbolPad(SymbolId symbol, int pad, const Placement& placement = {});
  bool DrawSymbolElements(SymbolId symbol, int selector, const Placement& placement = {});
  bool DrawSymbolElement(SymbolId symbol, int index, int selector, const Placement& placement = {});
};

}  // namespace etchwork
