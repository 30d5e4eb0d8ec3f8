// ComponentOp. Most of its codes name one component, and change it, read it or draw it.
#include "host/board/flag_byte.h"
#include "host/board/names.h"
#include "host/board/numbered_list.h"
#include "host/board/pins.h"
#include "host/scene/extents.h"
#include "host/scene/symbol_shapes.h"
#include "host/services/answers.h"
#include "host/services/component_searches.h"
#include "host/services/drawing.h"
#include "host/services/services.h"
#include "host/services/text_style.h"
#include "kernel/result_fields.h"
#include "kernel/symbols.h"

namespace etchwork::host {
namespace {

using enum ComponentCode;

// The new component goes on the current page and gets its name from the text buffer. Symbol,
// device and placement are not arguments here; the codes of SetField set them afterwards.
bool CreateComponent(Database& database, Call& call) {
  const ComponentId id = database.components.Insert(
      {.id = call.Take<ComponentId>(), .page = database.pages.current(), .name = call.text});
  return GiveId(id, call);
}

bool DeleteComponent(Database& database, ComponentId id) {
  // The component goes first, so that an unknown id leaves the symbols alone. The result for its
  // own symbol is ignored, and a component that has none is still deleted with success.
  if (!database.components.Erase(id)) return false;
  database.symbols.Erase(OwnSymbol(id));
  return true;
}

bool GiveCount(const ComponentStore& components, Call& call) {
  call.record.field1 = components.size();
  PutUsage(components.size(), ComponentStore::kMostComponents, call);
  return true;
}

// A number counts as taken when FindName, given the current page, finds the name made with it. If
// no number is free, field1 is 0 and the call fails.
bool GiveFreeNumber(const Database& database, Call& call) {
  const auto number = FreeNameNumber(call.text, call.TakeNumber(), [&](const std::string& name) {
    return database.components.FindName(name, database.pages.current()) != nullptr;
  });
  call.record.field1 = number.value_or(0);
  return number.has_value();
}

void TakeOrientation(StoredComponent& component, Call& call) {
  component.placement.size = call.TakeNumber();
  // Keeps the rotation within 0 to 3: 5 becomes 1, and -1 becomes 3.
  component.placement.rotation = call.TakeNumber() & 3;
  component.placement.mirrored = call.TakeSwitch();
  // An argument left out would read as 0 and wipe the style, so the style changes only if the
  // caller passed one.
  if (call.ArgumentsLeft() > 0) component.style = call.TakeNumber();
}

// False for a code that sets no field.
bool SetField(ComponentCode code, StoredComponent& component, Call& call) {
  switch (code) {
    case kSetComponentFlags:
      ChangeFlags(component.flags, call.TakeFlagChange());
      return true;
    case kSetComponentSymbol:
      component.symbol = call.Take<SymbolId>();
      return true;
    case kComponentOp34:
      component.device = call.Take<DeviceId>();
      return true;
    case kSetComponentOrientation:
      TakeOrientation(component, call);
      return true;
    case kComponentOp37:
      component.label.style = TakeTextStyle(call);
      return true;
    case kMoveComponent:
      component.placement.origin = call.TakePoint();
      return true;
    case kComponentOp61:
      component.label.offset = call.TakePoint();
      return true;
    default:
      // Must be reached without taking an argument, because GiveField then reads the same call
      // from the same place.
      return false;
  }
}

void PutPlacement(const StoredComponent& component, RecordResult& record) {
  PutResultPoint(record, component.placement.origin);
  record.field7 = component.placement.mirrored;
  record.field8 = component.placement.size;
  record.field9 = component.placement.rotation;
  record.field11 = component.style;
  record.flags = component.flags;
}

// False for a code that reads no field.
bool GiveField(ComponentCode code, const StoredComponent& component, const KernelState& state,
               Call& call) {
  // A lambda, so that the boxes are worked out just for the two codes that ask for them.
  const auto boxes = [&] {
    return BoxesOf(state.database.symbols, component, CurrentStyle(state));
  };
  switch (code) {
    case kComponentOp48:
      // Turns a point on the board into the component's own coordinates; the next case goes the
      // other way.
      PutResultPoint(call.record, component.placement.Unplace(call.TakePoint()));
      return true;
    case kComponentOp49:
      PutResultPoint(call.record, component.placement.Place(call.TakePoint()));
      return true;
    case kGetComponent:
      PutComponent(component, call);
      return true;
    case kGetComponentPlacement:
      PutPlacement(component, call.record);
      return true;
    case kComponentOp53:
      PutNameLabel(component.label, call);
      return true;
    case kGetComponentBox1:
      PutResultBox(call.record, boxes().pads);
      return true;
    case kGetComponentBox2:
      PutResultBox(call.record, boxes().body);
      return true;
    default:
      return false;
  }
}

// Both codes that store a piece come through here, which keeps the pieces to kValuePieceLength.
std::string ValuePiece(const Call& call) { return FixedWidth(call.text, kValuePieceLength); }

bool SetValue(StoredComponent& component, Call& call) {
  // Changes a piece that is there already. A number outside the list gives null and fails;
  // kComponentOp2 is the code that adds pieces.
  std::string* piece = Numbered(component.values, call.TakeNumber());
  if (piece) *piece = ValuePiece(call);
  return piece != nullptr;
}

bool GiveValue(const StoredComponent& component, Call& call) {
  const std::string* piece = Numbered(component.values, call.TakeNumber());
  if (piece) call.text = *piece;
  return piece != nullptr;
}

// Pins are numbered from 1 in the order of the symbol's pads, and the stored pad is turned and
// moved by the component's placement. The shape does not go into the record: it is left in the
// symbol registers, which is why the state cannot be const.
bool GivePin(const StoredComponent& component, int number, KernelState& state, Call& call) {
  const std::span<const StoredPad> pads = PadsOf(state.database.symbols, component);
  const StoredPad* pad = Numbered(pads, number);
  if (!pad) return false;

  const PadRecord pin = PlacedPad(*pad, number, component.placement);
  PutResultPoint(call.record, pin.at);
  PutResultSizes(call.record, pin.sizes);
  call.record.index = number;
  // Set even for the last pin; asking for the number after that one then fails, which ends a
  // caller's loop.
  call.record.next_index = number + 1;
  state.symbol_registers.last_pad_shape = pin.shape;
  return true;
}

bool GivePinInWindow(const StoredComponent& component, KernelState& state, Call& call) {
  const std::span<const StoredPad> pads = PadsOf(state.database.symbols, component);
  // Pins count from 1. Without this a first number of 0, or one left out, would end the loop
  // before its first test.
  const int first = std::max(call.TakeNumber(), 1);
  const Box window = call.TakeWindow().AsBox();
  for (int number = first; const StoredPad* pad = Numbered(pads, number); ++number) {
    // Tests the square that the pad covers, so a window that overlaps just a part of it counts.
    // The searches that go by pin centre would miss such a pad.
    if (PadSquare(component.placement.Place(pad->at), pad->sizes).Meets(window)) {
      // GivePin also puts the following number in next_index, from which the caller can go on: a
      // hit on pin 3 gives 4.
      return GivePin(component, number, state, call);
    }
  }
  return false;
}

bool DrawName(ComponentId id, KernelState& state, const Call& call) {
  const ComponentStore& components = state.database.components;
  // Keeps the id and not the pointer, and looks the component up whenever the drawing runs. Once
  // the component is gone, nothing is drawn. The store itself is held by reference and has to
  // outlive the drawing.
  DrawObject(state, call, [=, &components](const DrawingStyle& style, const ShapeSink& sink) {
    if (const auto* component = components.Find(id)) ComponentNameShapes(*component, style, sink);
  });
  return true;
}

bool DrawWhole(ComponentId id, KernelState& state, const Call& call) {
  const Database& database = state.database;
  // Holds the id for the same reason as DrawName. The whole database is needed here, since the
  // shapes come from the symbols too.
  DrawObject(state, call, [=, &database](const DrawingStyle& style, const ShapeSink& sink) {
    const StoredComponent* component = database.components.Find(id);
    if (component) ComponentShapes(database.symbols, *component, style, sink);
  });
  return true;
}

// The first argument is the component for all of these codes. If it is not found, the call fails
// before any further argument is read.
bool ServeOnComponent(ComponentCode code, KernelState& state, Call& call) {
  StoredComponent* component = state.database.components.Find(call.Take<ComponentId>());
  if (!component) return false;
  switch (code) {
    case kComponentOp2:
      // ValuePiece reads the text buffer and takes no argument, so the order in which C++
      // evaluates these two does not matter.
      return InsertNumbered(component->values, call.TakeNumber(), ValuePiece(call));
    case kComponentOp12:
      return EraseNumbered(component->values, call.TakeNumber());
    case kComponentOp24:
      return GivePinInWindow(*component, state, call);
    case kComponentOp42:
      return DrawName(component->id, state, call);
    case kRedrawComponent:
      return DrawWhole(component->id, state, call);
    case kGetComponentPin:
      return GivePin(*component, call.TakeNumber(), state, call);
    case kComponentOp55:
      return GiveValue(*component, call);
    case kComponentOp63:
      return SetValue(*component, call);
    default:
      // SetField comes first and gives true for the codes it knows, which keeps GiveField from
      // running after it. A code that neither knows fails.
      return SetField(code, *component, call) || GiveField(code, *component, state, call);
  }
}

}  // namespace

// Sorts the codes in three steps: searches, then codes that create, count or handle a component by
// id in the store, then those that work on a component found first. The code itself is the first
// argument and must be taken before the rest.
bool ServeComponentOp(KernelState& state, Call& call) {
  const auto code = call.Take<ComponentCode>();
  if (const auto found = ServeComponentSearch(code, state, call)) return *found;

  Database& database = state.database;
  switch (code) {
    case kCreateComponent:
      return CreateComponent(database, call);
    case kComponentOp10:
      return GiveCount(database.components, call);
    case kDeleteComponent:
      return DeleteComponent(database, call.Take<ComponentId>());
    case kComponentOp29:
      return GiveFreeNumber(database, call);
    case kComponentOp32:
      return database.components.Rename(call.Take<ComponentId>(), call.text);
    case kComponentOp38:
      // Applies one change to the whole store, so there is no component id among the arguments.
      database.components.ChangeAllFlags(call.TakeFlagChange());
      return true;
    default:
      return ServeOnComponent(code, state, call);
  }
}

}  // namespace etchwork::host
