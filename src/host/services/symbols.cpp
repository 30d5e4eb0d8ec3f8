// SymbolOp, as far as it concerns whole symbols.
#include "kernel/symbols.h"

#include "host/board/flag_byte.h"
#include "host/board/symbol_file.h"
#include "host/services/answers.h"
#include "host/services/services.h"
#include "host/services/symbol_parts.h"
#include "host/services/whole_database.h"

namespace etchwork::host {
namespace {

using enum SymbolCode;

// An unknown id returns before the record or the text is written. The count of pads goes into
// field1.
bool GiveSymbol(const SymbolStore& symbols, SymbolId id, Call& call) {
  const StoredSymbol* symbol = symbols.Find(id);
  if (!symbol) return false;
  call.record.id = id.number();
  call.record.field1 = std::ssize(symbol->pads);
  call.record.flags = symbol->flags;
  call.text = symbol->name;
  return true;
}

bool GiveNextSymbol(const SymbolStore& symbols, Call& call) {
  // GiveSymbol has to run first, because the next line derives the following start from the id it
  // has put into the record: symbol 7 found gives 8.
  if (!GiveSymbol(symbols, symbols.FirstFrom(call.TakeNumber()), call)) return false;
  call.record.next = call.record.field12 = call.record.id + 1;
  return true;
}

bool RenumberSymbol(SymbolStore& symbols, Call& call) {
  // The old id gets a line of its own, because C++ does not fix the order in which the arguments
  // of a function call are evaluated. With both taken inside the call to Renumber, the old and new
  // id could change places.
  const auto id = call.Take<SymbolId>();
  return symbols.Renumber(id, call.Take<SymbolId>());
}

bool SetSymbolFlags(SymbolStore& symbols, Call& call) {
  StoredSymbol* symbol = symbols.Find(call.Take<SymbolId>());
  // The flag change is read only when the symbol exists; a missing one gives false.
  if (symbol) ChangeFlags(symbol->flags, call.TakeFlagChange());
  return symbol != nullptr;
}

// Succeeds for an empty store too, as there is nothing that has to be found.
bool SetAllSymbolFlags(SymbolStore& symbols, FlagChange change) {
  for (const auto& [id, symbol] : symbols) ChangeFlags(symbol.flags, change);
  return true;
}

bool GiveUsage(const SymbolStore& symbols, Call& call) {
  PutUsage(symbols.used(), symbols.room(), call);
  return true;
}

bool SaveSymbolFile(KernelState& state, Call& call) {
  const StoredSymbol* symbol = state.database.symbols.Find(call.Take<SymbolId>());
  // The file is replaced only if the symbol was found, so an unknown id leaves an existing file
  // alone.
  return symbol && state.files.ReplaceFile(call.text, SymbolFileBytes(*symbol));
}

bool LoadSymbolFile(KernelState& state, Call& call) {
  // A file that cannot be read is handed to the parser as empty text instead of being treated
  // apart.
  const auto symbol = ParseSymbolFile(state.files.ReadFile(call.text).value_or(""));
  const SymbolId id = symbol ? state.database.symbols.Insert({}, *symbol) : SymbolId();
  // Only a symbol that was parsed and then got no id counts as lack of room. In that case field8
  // is 0; after a success, and also after a file that did not parse, it is 1. A caller can so tell
  // the two failures apart.
  const bool out_of_room = symbol && !id;
  call.record.field8 = !out_of_room;
  return GiveId(id, call);
}

// Adds the widths of a symbol's elements for the ways in which its flags say it is placed. The two
// ways are counted separately: if a symbol has both flags and the filter admits both an element's
// layer and its mirrored one, an element of width 12 adds 12 twice. A symbol with neither flag
// adds nothing.
void TallyWidths(const StoredSymbol& symbol, LayerFilter layers, WidthTally& tally) {
  for (const auto& [index, element] : symbol.elements) {
    const bool has_width =
        element.kind != ElementKind::kText && element.kind != ElementKind::kRectangle;
    // Texts, rectangles and whatever lies on a print layer stay out of the tally.
    if (!has_width || IsPrintLayer(element.layer)) continue;

    if ((symbol.flags & kSymbolPlacedUnmirrored) != 0 && layers.Admits(element.layer)) {
      tally.Add(element.width);
    }
    // The filter speaks of board layers, so for a mirrored placement the element's layer is turned
    // over before it is tested.
    if ((symbol.flags & kSymbolPlacedMirrored) != 0 && layers.Admits(Mirrored(element.layer))) {
      tally.Add(element.width);
    }
  }
}

bool CountLibraryWidths(KernelState& state, Call& call) {
  // The number is not used, but it must be taken, or the layer filter would be read from the wrong
  // argument.
  call.TakeNumber();  // There is only one library to choose.
  const LayerFilter layers = call.TakeLayerFilter();
  // This call starts the tally afresh, whereas AddSymbolWidths adds to what is there. The tally
  // lives in the kernel state and is read by a later call of TraceOp.
  state.width_tally.Clear();
  for (const auto& [id, symbol] : state.database.symbols) {
    // Symbols whose number is zero or negative are not counted.
    if (id.number() > 0) TallyWidths(symbol, layers, state.width_tally);
  }
  return true;
}

bool AddSymbolWidths(KernelState& state, Call& call) {
  const StoredSymbol* symbol = state.database.symbols.Find(call.Take<SymbolId>());
  if (symbol) TallyWidths(*symbol, call.TakeLayerFilter(), state.width_tally);
  return symbol != nullptr;
}

}  // namespace

// The code is consumed first, then offered to the three groups in turn. This works only because a
// group that declines has taken nothing, so the next one still finds the first argument. An answer
// of false from a group is final and is returned; only an empty one lets the search for a handler
// continue.
bool ServeSymbolOp(KernelState& state, Call& call) {
  const auto code = call.Take<SymbolCode>();
  if (const auto done = ServePadCode(code, state, call)) return *done;
  if (const auto done = ServeElementCode(code, state, call)) return *done;
  if (const auto done = ServeSearchCode(code, state, call)) return *done;

  SymbolStore& symbols = state.database.symbols;
  switch (code) {
    case kCreateSymbol:
      // The id comes from the arguments, the name from the text of the call.
      return GiveId(symbols.Insert(call.Take<SymbolId>(), {.name = call.text}), call);
    case kSaveDatabase:
      return SaveDatabase(state, call.text);
    case kClearDatabase:
      ClearDatabase(state);
      return true;
    case kSymbolOp9:
      return SaveSymbolFile(state, call);
    case kSymbolOp10:
      return GiveUsage(symbols, call);
    case kDeleteSymbol:
      return symbols.Erase(call.Take<SymbolId>());
    case kSymbolOp14:
      return CountLibraryWidths(state, call);
    case kSymbolOp16:
      return AddSymbolWidths(state, call);
    case kFindSymbol:
      // The name is turned into an id first, so finding by name fills the same fields as reading
      // by id.
      return GiveSymbol(symbols, symbols.FindName(call.text), call);
    case kSetSymbolFlags:
      return SetSymbolFlags(symbols, call);
    case kSymbolOp31:
      return RenumberSymbol(symbols, call);
    case kSymbolOp32:
      return symbols.Rename(call.Take<SymbolId>(), call.text);
    case kSymbolOp38:
      return SetAllSymbolFlags(symbols, call.TakeFlagChange());
    case kNextSymbolId:
      return GiveNextSymbol(symbols, call);
    case kGetSymbol:
      return GiveSymbol(symbols, call.Take<SymbolId>(), call);
    case kSymbolOp59:
      return LoadSymbolFile(state, call);
    default:
      return false;
  }
}

}  // namespace etchwork::host
