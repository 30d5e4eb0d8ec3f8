/*
 * Turns typed component requests into calls of one kernel service and builds typed answers from
 * what the call leaves in the binding. Text travels apart from the other arguments: a name, prefix
 * or value piece is put into the binding's kernel string before the call, and text in an answer is
 * fetched from there after it. Where the outcome is passed on, a refused call gives false or an
 * empty optional. Answers are copied out before the next call on the same binding. The walks hold
 * no list: each step makes a new kernel call from the item before it, through this object, which
 * must therefore outlive them.
 */
#include "kernel/components.h"

#include "kernel/codes/components.h"
#include "kernel/last_pad.h"
#include "kernel/result_fields.h"

namespace etchwork {
namespace {

using enum ComponentCode;
constexpr Service kService = Service::kComponentOp;

// The values are an operation code and its arguments, so one reader serves lookups by id, by name
// and by walk. It leaves `next` at its default: a component from GetComponent or FindComponent
// carries no cursor, and handing its `next` to a walk call would start from the beginning.
template <typename... Values>
std::optional<Component> ReadComponent(Binding& binding, const Values&... values) {
  if (!binding.Call(kService, values...)) return std::nullopt;
  const RecordResult& record = binding.record();
  // The numbered fields mean something only together with the operation that filled them. Here
  // field11 is the number of value pieces, while GetComponentPlacement reads its style from the
  // same field.
  return Component{.id = ComponentId(record.id),
                   .name = binding.GetKernelString(),
                   .symbol = SymbolId(record.field1),
                   .device = DeviceId(record.field2),
                   .page = PageId(record.field3),
                   .flags = record.flags,
                   .value_count = record.field11};
}

// A step of a walk is an ordinary read plus the cursor for the following step.
template <typename... Values>
std::optional<Component> ReadWalkStep(Binding& binding, const Values&... values) {
  std::optional<Component> component = ReadComponent(binding, values...);
  // No other call has been made since ReadComponent, so the record still belongs to this
  // component. After a failed step nothing is taken from it.
  if (component) component->next = ComponentId(binding.record().next);
  return component;
}

// The first step of a walk has no previous item and gets an empty cursor. Later steps go by the
// stored `next`, not by the id: after component 7 with `next` 9, the cursor is 9.
ComponentId CursorAfter(const Component* previous) {
  return previous ? previous->next : ComponentId();
}

// Shared by the nearest-hit and the onward search, which differ in code and starting pin. The pin
// number of the hit comes from field3, because `from` only says where the search starts.
std::optional<PinHit> ReadPinHit(Binding& binding, ComponentCode code, PinId from,
                                 const PickWindow& window) {
  if (!binding.Call(kService, code, from, window)) return std::nullopt;
  const RecordResult& record = binding.record();
  return PinHit{.pin = {ComponentId(record.id), record.field3},
                .at = ResultPoint(record),
                .component_name = binding.GetKernelString(),
                .component_flags = record.flags};
}

// GetNameLabel and PickComponentName both read the label here, so that offset and style are taken
// from the same fields in both.
NameLabel ResultLabel(const RecordResult& record) {
  return {ResultPoint(record), ResultTextStyle(record)};
}

}  // namespace

// The id returned is the one in the record, so a caller that passes none still learns which
// component was made.
std::optional<ComponentId> ComponentCalls::CreateComponent(std::string_view name, ComponentId id) {
  // The name must be in place before the call, as the call's own arguments carry the id alone.
  binding_.PutKernelString(name);
  if (!binding_.Call(kService, kCreateComponent, id)) return std::nullopt;
  return ComponentId(binding_.record().id);
}

bool ComponentCalls::DeleteComponent(ComponentId component) {
  return binding_.Call(kService, kDeleteComponent, component);
}

bool ComponentCalls::RenameComponent(ComponentId component, std::string_view name) {
  binding_.PutKernelString(name);
  return binding_.Call(kService, kComponentOp32, component);
}

bool ComponentCalls::SetComponentSymbol(ComponentId component, SymbolId symbol) {
  return binding_.Call(kService, kSetComponentSymbol, component, symbol);
}

bool ComponentCalls::SetComponentDevice(ComponentId component, DeviceId device) {
  return binding_.Call(kService, kComponentOp34, component, device);
}

bool ComponentCalls::SetComponentFlags(ComponentId component, FlagChange change) {
  return binding_.Call(kService, kSetComponentFlags, component, change);
}

// The outcome is dropped, so a caller can't tell from here whether a change took place.
void ComponentCalls::SetAllComponentFlags(FlagChange change) {
  binding_.Call(kService, kComponentOp38, change);
}

std::optional<Component> ComponentCalls::GetComponent(ComponentId component) {
  return ReadComponent(binding_, kGetComponent, component);
}

std::optional<Component> ComponentCalls::FindComponent(std::string_view name, PageScope scope) {
  binding_.PutKernelString(name);
  // The scope goes to the kernel as a truth value: true for kAnyPage, false for kCurrentPage.
  return ReadComponent(binding_, kComponentOp20, scope == PageScope::kAnyPage);
}

std::optional<Component> ComponentCalls::NextComponentId(ComponentId cursor) {
  return ReadWalkStep(binding_, kNextComponentId, cursor);
}

std::optional<Component> ComponentCalls::NextFlaggedComponent(ComponentId cursor, FlagTest test) {
  return ReadWalkStep(binding_, kComponentOp27, cursor, test);
}

std::optional<Component> ComponentCalls::NextSymbolUser(ComponentId cursor, SymbolId symbol) {
  return ReadWalkStep(binding_, kComponentOp21, cursor, symbol);
}

std::optional<Component> ComponentCalls::NextDeviceUser(ComponentId cursor, DeviceId device) {
  return ReadWalkStep(binding_, kComponentOp22, cursor, device);
}

// The test is captured by value and may be a temporary of the caller. The same test goes with each
// step.
Walk<Component> ComponentCalls::Components(FlagTest test) {
  return Walk<Component>([this, test](const Component* previous) {
    return NextFlaggedComponent(CursorAfter(previous), test);
  });
}

Walk<Component> ComponentCalls::SymbolUsers(SymbolId symbol) {
  return Walk<Component>([this, symbol](const Component* previous) {
    return NextSymbolUser(CursorAfter(previous), symbol);
  });
}

Walk<Component> ComponentCalls::DeviceUsers(DeviceId device) {
  return Walk<Component>([this, device](const Component* previous) {
    return NextDeviceUser(CursorAfter(previous), device);
  });
}

// The usage comes from field8 in tenths of a percent, so 125 stands for 12.5 percent.
ComponentCount ComponentCalls::CountComponents() {
  binding_.Call(kService, kComponentOp10);
  return {binding_.record().field1, binding_.record().field8};
}

// With prefix "R", start 1, and R1 and R2 in use, the answer is 3. Only the number is returned;
// the caller joins it to the prefix.
std::optional<int> ComponentCalls::FreeComponentNumber(std::string_view prefix, int start) {
  binding_.PutKernelString(prefix);
  // The range is tested first, so a start that doesn't fit a word is refused without a kernel
  // call. The kernel string has been replaced by then all the same.
  if (!FitsWord(start) || !binding_.Call(kService, kComponentOp29, start)) return std::nullopt;
  return binding_.record().field1;
}

bool ComponentCalls::MoveComponent(ComponentId component, Point origin) {
  return binding_.Call(kService, kMoveComponent, component, origin);
}

bool ComponentCalls::SetComponentOrientation(ComponentId component, const Placement& orientation,
                                             std::optional<int> style) {
  // The style is an optional last argument of the kernel call. Without one the call is made with
  // one argument fewer, not with a zero in its place; a given style of 0 is passed on, since the
  // optional is tested and not its number.
  const auto set = [&](auto... optional_style) {
    return binding_.Call(kService, kSetComponentOrientation, component, orientation.size,
                         orientation.rotation, orientation.mirrored, optional_style...);
  };
  return style ? set(*style) : set();
}

std::optional<ComponentPlacement> ComponentCalls::GetComponentPlacement(ComponentId component) {
  if (!binding_.Call(kService, kGetComponentPlacement, component)) return std::nullopt;
  const RecordResult& record = binding_.record();
  const Placement placement{.origin = ResultPoint(record),
                            .rotation = record.field9,
                            .mirrored = record.field7 != 0,
                            .size = record.field8};
  // The placement fills the base class, then style and flags follow in the order of their
  // declaration. Adding a member between them would shift these values.
  return ComponentPlacement{placement, record.field11, record.flags};
}

// Takes a point of the page into the component's own frame; FromComponentFrame goes the other way.
std::optional<Point> ComponentCalls::ToComponentFrame(ComponentId component, Point on_page) {
  if (!binding_.Call(kService, kComponentOp48, component, on_page)) return std::nullopt;
  return ResultPoint(binding_.record());
}

std::optional<Point> ComponentCalls::FromComponentFrame(ComponentId component, Point in_symbol) {
  if (!binding_.Call(kService, kComponentOp49, component, in_symbol)) return std::nullopt;
  return ResultPoint(binding_.record());
}

std::optional<Box> ComponentCalls::GetComponentBox1(ComponentId component) {
  if (!binding_.Call(kService, kGetComponentBox1, component)) return std::nullopt;
  return ResultBox(binding_.record());
}

std::optional<Box> ComponentCalls::GetComponentBox2(ComponentId component) {
  if (!binding_.Call(kService, kGetComponentBox2, component)) return std::nullopt;
  return ResultBox(binding_.record());
}

// The call leaves the pin in the binding and LastPad reads it from there, so no other call may
// come between. The record is given the number that was asked for.
std::optional<PadRecord> ComponentCalls::GetComponentPin(PinId pin) {
  if (!binding_.Call(kService, kGetComponentPin, pin)) return std::nullopt;
  return LastPad(binding_, pin.number);
}

Walk<PadRecord> ComponentCalls::ComponentPins(ComponentId component) {
  return Walk<PadRecord>([this, component](const PadRecord* previous) {
    // Pins are asked for by number, 1, 2, 3 and so on, until one isn't found. The number of the
    // previous record drives the count.
    return GetComponentPin({component, previous ? previous->number + 1 : 1});
  });
}

std::optional<PadRecord> ComponentCalls::NextPinInWindow(PinId from, const PickWindow& window) {
  if (!binding_.Call(kService, kComponentOp24, from, window)) return std::nullopt;
  // Here the kernel chooses the pin, so its number is taken from the record's index and not from
  // `from`.
  return LastPad(binding_, binding_.record().index);
}

std::optional<PinHit> ComponentCalls::PickComponent(const PickWindow& window) {
  // The search starts at pin 1 with no component named.
  return ReadPinHit(binding_, kPickComponent, {.number = 1}, window);
}

std::optional<PinHit> ComponentCalls::NextPinAt(const PickWindow& window, PinId from) {
  return ReadPinHit(binding_, kComponentOp19, from, window);
}

std::optional<NameLabel> ComponentCalls::GetNameLabel(ComponentId component) {
  if (!binding_.Call(kService, kComponentOp53, component)) return std::nullopt;
  return ResultLabel(binding_.record());
}

bool ComponentCalls::MoveComponentName(ComponentId component, Point offset) {
  return binding_.Call(kService, kComponentOp61, component, offset);
}

bool ComponentCalls::SetNameStyle(ComponentId component, const TextStyle& style) {
  return binding_.Call(kService, kComponentOp37, component, style.layer, style.size,
                       style.rotation);
}

// Passes the cursor ahead of the window, the reverse of its own parameters. The hit carries
// `next`, which serves as the cursor for looking further.
std::optional<NameHit> ComponentCalls::PickComponentName(const PickWindow& window,
                                                         ComponentId cursor) {
  if (!binding_.Call(kService, kComponentOp25, cursor, window)) return std::nullopt;
  const RecordResult& record = binding_.record();
  return NameHit{.component = ComponentId(record.id),
                 .name = binding_.GetKernelString(),
                 .flags = record.flags,
                 .label = ResultLabel(record),
                 .next = ComponentId(record.next)};
}

bool ComponentCalls::AddComponentValue(ComponentId component, std::string_view piece,
                                       int position) {
  binding_.PutKernelString(piece);
  // The piece is already in the kernel string; the position alone goes as an argument, with
  // kAppend when the caller gives none.
  return binding_.Call(kService, kComponentOp2, component, position);
}

bool ComponentCalls::SetComponentValue(ComponentId component, int position,
                                       std::string_view piece) {
  binding_.PutKernelString(piece);
  return binding_.Call(kService, kComponentOp63, component, position);
}

bool ComponentCalls::DeleteComponentValue(ComponentId component, int position) {
  return binding_.Call(kService, kComponentOp12, component, position);
}

std::optional<std::string> ComponentCalls::GetComponentValue(ComponentId component, int position) {
  if (!binding_.Call(kService, kComponentOp55, component, position)) return std::nullopt;
  return binding_.GetKernelString();
}

// Makes one kernel call for each piece and a last one that fails and ends the loop. Pieces "ABCD"
// and "EFGH" give "ABCDEFGH", with nothing put between them; a component without pieces gives an
// empty string.
std::string ComponentCalls::ComponentValueText(ComponentId component) {
  std::string text;
  // The condition tests the optional, not its text, so an empty piece wouldn't end the loop.
  for (int position = 1; const auto piece = GetComponentValue(component, position); ++position) {
    text += *piece;
  }
  return text;
}

bool ComponentCalls::RedrawComponent(ComponentId component) {
  return binding_.Call(kService, kRedrawComponent, component);
}

bool ComponentCalls::DrawComponentName(ComponentId component) {
  return binding_.Call(kService, kComponentOp42, component);
}

}  // namespace etchwork
