// The calls on whole symbols and their pads. Those on elements are in symbol_element_calls.cpp.
#include "kernel/symbols.h"

#include "kernel/codes/symbols.h"
#include "kernel/last_pad.h"
#include "kernel/result_fields.h"

namespace etchwork {
namespace {

using enum SymbolCode;
constexpr Service kService = Service::kSymbolOp;

// The first argument of the calls that survey the whole library.
constexpr int kWholeLibrary = 1;

template <typename... Values>
std::optional<Symbol> ReadSymbol(Binding& binding, const Values&... values) {
  if (!binding.Call(kService, values...)) return std::nullopt;
  const RecordResult& record = binding.record();
  return Symbol{SymbolId(record.id), binding.GetKernelString(), record.flags, record.field1};
}

template <typename... Values>
bool CallWithSizes(Binding& binding, const PadSizes& sizes, const Values&... leading) {
  return binding.Call(kService, leading..., sizes.component_layer, sizes.component_mask,
                      sizes.solder_layer, sizes.solder_mask, sizes.middle_layers, sizes.hole,
                      sizes.hole_category);
}

}  // namespace

bool SymbolCalls::SaveDatabase(std::string_view path) {
  binding_.PutKernelString(path);
  return binding_.Call(kService, kSaveDatabase);
}

void SymbolCalls::ClearDatabase() { binding_.Call(kService, kClearDatabase); }

std::optional<SymbolId> SymbolCalls::CreateSymbol(std::string_view name, SymbolId id) {
  binding_.PutKernelString(name);
  if (!binding_.Call(kService, kCreateSymbol, id)) return std::nullopt;
  return SymbolId(binding_.record().id);
}

bool SymbolCalls::DeleteSymbol(SymbolId symbol) {
  return binding_.Call(kService, kDeleteSymbol, symbol);
}

bool SymbolCalls::RenameSymbol(SymbolId symbol, std::string_view name) {
  binding_.PutKernelString(name);
  return binding_.Call(kService, kSymbolOp32, symbol);
}

bool SymbolCalls::RenumberSymbol(SymbolId symbol, SymbolId new_id) {
  return binding_.Call(kService, kSymbolOp31, symbol, new_id);
}

bool SymbolCalls::SetSymbolFlags(SymbolId symbol, FlagChange change) {
  return binding_.Call(kService, kSetSymbolFlags, symbol, change);
}

void SymbolCalls::SetAllSymbolFlags(FlagChange change) {
  binding_.Call(kService, kSymbolOp38, change);
}

std::optional<Symbol> SymbolCalls::GetSymbol(SymbolId symbol) {
  return ReadSymbol(binding_, kGetSymbol, symbol);
}

std::optional<Symbol> SymbolCalls::FindSymbol(std::string_view name) {
  binding_.PutKernelString(name);
  return ReadSymbol(binding_, kFindSymbol);
}

std::optional<Symbol> SymbolCalls::NextSymbolId(SymbolId from) {
  return ReadSymbol(binding_, kNextSymbolId, from);
}

Walk<Symbol> SymbolCalls::Symbols() {
  return Walk<Symbol>([this](const Symbol* previous) {
    return NextSymbolId(SymbolId(previous ? previous->id.number() + 1 : 0));
  });
}

int SymbolCalls::GetLibraryUsage() {
  binding_.Call(kService, kSymbolOp10, kWholeLibrary);
  return binding_.record().field8;
}

Loaded<SymbolId> SymbolCalls::LoadSymbolFile(std::string_view path) {
  binding_.PutKernelString(path);
  if (binding_.Call(kService, kSymbolOp59)) return {SymbolId(binding_.record().id)};
  return {.out_of_room = binding_.record().field8 == 0};
}

bool SymbolCalls::SaveSymbolFile(SymbolId symbol, std::string_view path) {
  binding_.PutKernelString(path);
  return binding_.Call(kService, kSymbolOp9, symbol);
}

bool SymbolCalls::AddSymbolPad(SymbolId symbol, Point at, const PadSizes& sizes, int position) {
  return CallWithSizes(binding_, sizes, kAddSymbolPad, symbol, position, at);
}

bool SymbolCalls::AddSymbolEntry(SymbolId symbol, Point at, const EntryName& name, int position) {
  return binding_.Call(kService, kSymbolOp3, symbol, position, at, name.at, name.rotation);
}

bool SymbolCalls::DeleteSymbolPad(SymbolId symbol, int pad) {
  return binding_.Call(kService, kSymbolOp12, symbol, pad);
}

bool SymbolCalls::MoveSymbolPad(SymbolId symbol, int pad, Point to) {
  return binding_.Call(kService, kSymbolOp60, symbol, pad, to);
}

bool SymbolCalls::SetPadValues(SymbolId symbol, int pad, const PadSizes& sizes) {
  return CallWithSizes(binding_, sizes, kSymbolOp33, symbol, pad);
}

bool SymbolCalls::SetEntryName(SymbolId symbol, int pad, const EntryName& name) {
  return binding_.Call(kService, kSymbolOp34, symbol, pad, name.at, name.rotation);
}

bool SymbolCalls::SetPadShape(SymbolId symbol, int pad, FlagChange change) {
  return binding_.Call(kService, kSymbolOp56, symbol, pad, change);
}

std::optional<PadRecord> SymbolCalls::GetSymbolEntry(SymbolId symbol, int pad) {
  if (!binding_.Call(kService, kGetSymbolEntry, symbol, pad)) return std::nullopt;
  return LastPad(binding_, pad);
}

Walk<PadRecord> SymbolCalls::SymbolPads(SymbolId symbol) {
  return Walk<PadRecord>([this, symbol](const PadRecord* previous) {
    return GetSymbolEntry(symbol, previous ? previous->number + 1 : 1);
  });
}

std::optional<PadHit> SymbolCalls::PickSymbolPad(SymbolId symbol, const PickWindow& window,
                                                 int first_pad) {
  if (!binding_.Call(kService, kSymbolOp24, symbol, first_pad, window)) return std::nullopt;
  return PadHit{binding_.record().field3, ResultPoint(binding_.record())};
}

Box SymbolCalls::GetPadBox(SymbolId symbol, const Placement& placement, int first_pad) {
  binding_.Call(kService, kSymbolOp62, symbol, first_pad, placement);
  return ResultBox(binding_.record());
}

void SymbolCalls::CountLibraryWidths(LayerFilter layer) {
  binding_.Call(kService, kSymbolOp14, kWholeLibrary, layer);
}

bool SymbolCalls::AddSymbolWidths(SymbolId symbol, LayerFilter layer) {
  return binding_.Call(kService, kSymbolOp16, symbol, layer);
}

bool SymbolCalls::DrawSymbolPads(SymbolId symbol, const Placement& placement, int first_pad) {
  return binding_.Call(kService, kSymbolOp40, symbol, first_pad, placement);
}

bool SymbolCalls::DrawSymbolPad(SymbolId symbol, int pad, const Placement& placement) {
  return binding_.Call(kService, kSymbolOp41, symbol, pad, placement);
}

}  // namespace etchwork
