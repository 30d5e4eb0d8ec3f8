// SymbolOp, as far as it concerns pads.
#include "host/board/flag_byte.h"
#include "host/board/numbered_list.h"
#include "host/board/pins.h"
#include "host/scene/extents.h"
#include "host/scene/pad_shapes.h"
#include "host/scene/symbol_shapes.h"
#include "host/services/drawing.h"
#include "host/services/symbol_parts.h"
#include "kernel/result_fields.h"

namespace etchwork::host {
namespace {

using enum SymbolCode;

// Reads seven numbers, each cut to a byte. The braces fix the order from left to right, so the
// arguments must come in the order of the members.
PadSizes TakeSizes(Call& call) {
  const auto take = [&] { return LowByte(call.TakeNumber()); };
  return {take(), take(), take(), take(), take(), take(), take()};
}

// Packs a point and a number into the bytes that otherwise hold pad sizes. With the same signature
// as TakeSizes, it lets AddPad serve both kinds of entry.
PadSizes TakeEntryName(Call& call) {
  return EntryName{call.TakePoint(), call.TakeNumber()}.AsSizes();
}

// By the next two arguments: its symbol and its number.
StoredPad* TakePad(SymbolStore& symbols, Call& call) {
  StoredSymbol* symbol = symbols.Find(call.Take<SymbolId>());
  // Pads count from 1. Null stands for an unknown symbol as well as for a number without a pad.
  return symbol ? Numbered(symbol->pads, call.TakeNumber()) : nullptr;
}

bool AddPad(SymbolStore& symbols, Call& call, PadSizes (&take_sizes)(Call&)) {
  const auto id = call.Take<SymbolId>();
  const int position = call.TakeNumber();
  // The point is read before the sizes, which the braces guarantee. What the last arguments mean
  // depends on `take_sizes`.
  return symbols.InsertPad(id, position, {call.TakePoint(), take_sizes(call)});
}

bool DeletePad(SymbolStore& symbols, Call& call) {
  const auto id = call.Take<SymbolId>();
  return symbols.ErasePad(id, call.TakeNumber());
}

bool MovePad(SymbolStore& symbols, Call& call) {
  StoredPad* pad = TakePad(symbols, call);
  // The new point is read just when the pad exists.
  if (pad) pad->at = call.TakePoint();
  return pad != nullptr;
}

bool SetPadValues(SymbolStore& symbols, Call& call) {
  StoredPad* pad = TakePad(symbols, call);
  if (pad) pad->sizes = TakeSizes(call);
  return pad != nullptr;
}

bool SetEntryName(SymbolStore& symbols, Call& call) {
  StoredPad* pad = TakePad(symbols, call);
  if (!pad) return false;
  PadSizes sizes = TakeEntryName(call);
  // The packed name replaces the whole set of sizes, so the hole and its category are carried over
  // from the old ones first. Without these two lines, naming an entry would change its drilling.
  sizes.hole = pad->sizes.hole;
  sizes.hole_category = pad->sizes.hole_category;
  pad->sizes = sizes;
  return true;
}

bool SetPadShape(SymbolStore& symbols, Call& call) {
  StoredPad* pad = TakePad(symbols, call);
  // The shape is a flag byte kept beside the sizes, so setting sizes or a name does not affect it.
  if (pad) ChangeFlags(pad->shape, call.TakeFlagChange());
  return pad != nullptr;
}

bool GivePad(KernelState& state, Call& call) {
  const StoredPad* pad = TakePad(state.database.symbols, call);
  if (!pad) return false;
  PutResultPoint(call.record, pad->at);
  PutResultSizes(call.record, pad->sizes);
  // The same bytes are returned in both readings, as sizes and as the point of a name, since
  // nothing here tells which one the entry uses. The caller has to know.
  const Point name_at = EntryName::FromSizes(pad->sizes).at;
  call.record.id = name_at.x;
  call.record.field11 = name_at.y;
  // The shape is not put in the record but remembered for kSymbolOp55, which must therefore follow
  // this call to get the shape of this pad. A failed lookup leaves the earlier shape in place.
  state.symbol_registers.last_pad_shape = pad->shape;
  return true;
}

bool GiveLastPadShape(const KernelState& state, Call& call) {
  call.record.flags = state.symbol_registers.last_pad_shape;
  return true;
}

// Finds the first pad, from a given number on, whose point lies in the window; its copper is not
// considered. To look for further pads, the caller passes the number found plus one: after 3 it
// goes on with 4.
bool PickPad(const SymbolStore& symbols, Call& call) {
  const StoredSymbol* symbol = symbols.Find(call.Take<SymbolId>());
  // Numbers below 1 start at the first pad.
  const int first = std::max(call.TakeNumber(), 1);
  const Box window = call.TakeWindow().AsBox();
  if (!symbol) return false;

  // Numbered gives null past the last pad, which ends the loop.
  for (int number = first; const StoredPad* pad = Numbered(symbol->pads, number); ++number) {
    if (!window.Contains(pad->at)) continue;
    PutResultPoint(call.record, pad->at);
    call.record.field3 = number;
    return true;
  }
  return false;
}

// Encloses the placed points of the pads and not their copper, so a single pad gives a box without
// width or height. Points (10, 20) and (30, 5), if the placement leaves them there, give a box
// from (10, 5) to (30, 20).
bool GivePadBox(const SymbolStore& symbols, Call& call) {
  const StoredSymbol* symbol = symbols.Find(call.Take<SymbolId>());
  const int first = std::max(call.TakeNumber(), 1);
  const Placement placement = call.TakePlacement();

  std::optional<Box> box;
  // The symbol is tested first in the condition, so a missing one skips the loop and ends as an
  // empty box and failure, like a start beyond the last pad.
  for (int number = first; symbol && number <= std::ssize(symbol->pads); ++number) {
    const Point at = placement.Place(symbol->pads[number - 1].at);
    box = Enclosing(box, {at, at});
  }
  PutResultBox(call.record, box.value_or(Box::Empty()));
  return box.has_value();
}

bool DrawPads(KernelState& state, Call& call) {
  const SymbolStore& symbols = state.database.symbols;
  const auto id = call.Take<SymbolId>();
  const int first = call.TakeNumber();
  const Placement placement = call.TakePlacement();
  if (!symbols.Find(id)) return false;

  DrawObject(state, call, [=, &symbols](const DrawingStyle& style, const ShapeSink& sink) {
    // Searches by id again when the shapes are wanted, so the callback holds no pointer that a
    // change to the store could leave dangling.
    if (const auto* symbol = symbols.Find(id))
      SymbolPadShapes(*symbol, first, placement, style, sink);
  });
  return true;
}

bool DrawPad(KernelState& state, Call& call) {
  const auto id = call.Take<SymbolId>();
  const int number = call.TakeNumber();
  const Placement placement = call.TakePlacement();
  // Used twice: at once, to decide the result of the call, and again inside the drawing callback,
  // which holds its own copy. That copy still refers to the store in the database, so the store
  // must outlive it.
  const auto find = [=, &symbols = state.database.symbols] {
    const StoredSymbol* symbol = symbols.Find(id);
    return symbol ? Numbered(symbol->pads, number) : nullptr;
  };
  if (!find()) return false;

  DrawObject(state, call, [=](const DrawingStyle& style, const ShapeSink& sink) {
    // A pad that has gone by then draws nothing. As pads are found by their place in the list, a
    // deletion before this one would make the number mean the next pad.
    if (const StoredPad* pad = find()) PadShapes(PlacedPad(*pad, number, placement), style, sink);
  });
  return true;
}

}  // namespace

// As with the element codes, an empty result leaves the code to others, while false reports a pad
// operation that failed.
std::optional<bool> ServePadCode(SymbolCode code, KernelState& state, Call& call) {
  SymbolStore& symbols = state.database.symbols;
  switch (code) {
    case kAddSymbolPad:
      return AddPad(symbols, call, TakeSizes);
    case kSymbolOp3:
      return AddPad(symbols, call, TakeEntryName);
    case kSymbolOp12:
      return DeletePad(symbols, call);
    case kSymbolOp24:
      return PickPad(symbols, call);
    case kSymbolOp33:
      return SetPadValues(symbols, call);
    case kSymbolOp34:
      return SetEntryName(symbols, call);
    case kSymbolOp40:
      return DrawPads(state, call);
    case kSymbolOp41:
      return DrawPad(state, call);
    case kGetSymbolEntry:
      return GivePad(state, call);
    case kSymbolOp55:
      return GiveLastPadShape(state, call);
    case kSymbolOp56:
      return SetPadShape(symbols, call);
    case kSymbolOp60:
      return MovePad(symbols, call);
    case kSymbolOp62:
      return GivePadBox(symbols, call);
    default:
      return std::nullopt;
  }
}

}  // namespace etchwork::host
