// SchematicComponentOp: the gates, and the links from board components to them.
#include "kernel/codes/schematic_components.h"

#include "host/board/flag_byte.h"
#include "host/board/names.h"
#include "host/board/numbered_list.h"
#include "host/services/answers.h"
#include "host/services/services.h"

namespace etchwork::host {
namespace {

using enum SchematicComponentCode;

SchematicElement TakeElement(Call& call) {
  // Braces make the takes run from left to right, which ties the order of the arguments to the
  // order of the members. The first number is cut to a byte.
  return {LowByte(call.TakeNumber()), call.TakeNumber(), call.TakeNumber()};
}

// Stores the bare form of the name, the same form that kFindSchematicComponent searches by, so
// both calls agree on what a name is.
bool Create(SchematicStore& store, Call& call) {
  const auto id = store.Insert(call.Take<SchematicComponentId>(), {.name = BareName(call.text)});
  return GiveId(id, call);
}

bool Delete(SchematicStore& store, Call& call) {
  const auto id = call.Take<SchematicComponentId>();
  if (!EraseWithBackPointers(store, id)) return false;
  // The erased id is reported in `next` once the erase has succeeded; a failed call leaves the
  // record alone.
  call.record.next = id.number();
  return true;
}

// Shared by the calls that find a component by id, by name or by walking. An id that the store
// does not hold makes it fail before anything in the record or the text changes, so callers can
// pass on the result of a search unchecked.
bool GiveRecord(const SchematicStore& store, SchematicComponentId id, Call& call) {
  const StoredSchematicComponent* found = store.Find(id);
  if (!found) return false;
  call.record.id = id.number();
  call.record.field1 = std::ssize(found->elements);
  call.record.field3 = found->device.number();
  call.record.field4 = found->number;
  call.record.flags = found->flags;
  call.record.field7 = std::ssize(found->name);
  call.text = found->name;
  return true;
}

// Starts one past the given number, so a caller walks the gates by passing back the id it got
// last: after 4 the search begins at 5. Starting from 0 begins at 1, which leaves out the links,
// as their ids are negative.
bool GiveNextGate(const SchematicStore& store, Call& call) {
  if (!GiveRecord(store, store.FirstFrom(call.TakeNumber() + 1), call)) return false;
  call.record.next = call.record.field12 = call.record.id;
  return true;
}

// Looks for a number that makes a name which the store does not have yet. Nothing is reserved: the
// same number can come back until a component with that name is created. If there is none, field1
// becomes 0 and the call fails.
bool GiveFreeNumber(const SchematicStore& store, Call& call) {
  const auto number = FreeNameNumber(call.text, call.TakeNumber(),
                                     [&](const std::string& name) { return store.FindName(name); });
  call.record.field1 = number.value_or(0);
  return number.has_value();
}

bool SetFlags(SchematicStore& store, Call& call) {
  StoredSchematicComponent* found = store.Find(call.Take<SchematicComponentId>());
  // The flag change is taken from the call just when the component exists.
  if (found) ChangeFlags(found->flags, call.TakeFlagChange());
  return found != nullptr;
}

bool SetAllFlags(SchematicStore& store, FlagChange change) {
  // The store holds gates and links together, so both kinds are changed. An empty store counts as
  // success.
  for (const auto& [id, each] : store) ChangeFlags(each.flags, change);
  return true;
}

bool SetDevice(SchematicStore& store, Call& call) {
  StoredSchematicComponent* found = store.Find(call.Take<SchematicComponentId>());
  if (!found) return false;
  // Device and number are set together and stored as given; whether such a device exists is not
  // checked here.
  found->device = call.Take<DeviceId>();
  found->number = call.TakeNumber();
  return true;
}

// A component that has lost its device still has its gates, but a file of it asks for no link.
void MakeMissingLink(Database& database, SchematicComponentId id) {
  // A link has the negated id of its board component: link -7 belongs to component 7. If there is
  // no such component, nothing is made and AddElement then fails, unless the entry was there
  // already.
  const StoredComponent* component = database.components.Find(ComponentId(-id.number()));
  if (component) database.schematic_components.Insert(id, {.name = component->name});
}

bool AddElement(Database& database, Call& call) {
  const auto id = call.Take<SchematicComponentId>();
  const int position = call.TakeNumber();
  MakeMissingLink(database, id);
  // Looked up after MakeMissingLink, so that a link made a moment ago is found.
  StoredSchematicComponent* found = database.schematic_components.Find(id);
  // The element's numbers are read just when the component was found. InsertNumbered can still
  // refuse the position, and then the call fails too.
  return found && InsertNumbered(found->elements, position, TakeElement(call));
}

// By the next two arguments: its gate or link, and its number.
SchematicElement* TakeStoredElement(SchematicStore& store, Call& call) {
  StoredSchematicComponent* found = store.Find(call.Take<SchematicComponentId>());
  // Null stands both for an unknown component and for a number without an element, so callers need
  // one check for the two.
  return found ? Numbered(found->elements, call.TakeNumber()) : nullptr;
}

bool SetElement(SchematicStore& store, Call& call) {
  // This takes the id and the number, so it must run before TakeElement reads the new values that
  // follow them.
  SchematicElement* element = TakeStoredElement(store, call);
  if (element) *element = TakeElement(call);
  return element != nullptr;
}

// Returns the values in the fields that belong to an element: field1 and flags mean something else
// here than after GiveRecord, where field1 is the count of elements.
bool GiveElement(SchematicStore& store, Call& call) {
  const SchematicElement* element = TakeStoredElement(store, call);
  if (!element) return false;
  call.record.field1 = element->a;
  call.record.field2 = element->b;
  call.record.flags = element->flags;
  return true;
}

}  // namespace

// A code that is not listed gives false, just as a listed operation that fails, so the caller
// cannot tell the two apart.
bool ServeSchematicComponentOp(KernelState& state, Call& call) {
  SchematicStore& store = state.database.schematic_components;
  switch (call.Take<SchematicComponentCode>()) {
    case kCreateSchematicComponent:
      return Create(store, call);
    case kAddSchematicComponentElement:
      return AddElement(state.database, call);
    case kDeleteSchematicComponent:
      return Delete(store, call);
    case kFindSchematicComponent:
      return GiveRecord(store, store.FindName(BareName(call.text)), call);
    case kSchematicComponentOp29:
      return GiveFreeNumber(store, call);
    case kSetSchematicComponentFlags:
      return SetFlags(store, call);
    case kSchematicComponentOp32:
      return SetAllFlags(store, call.TakeFlagChange());
    case kSchematicComponentOp34:
      return SetDevice(store, call);
    case kSchematicComponentOp35:
      return SetElement(store, call);
    case kNextSchematicComponentId:
      return GiveNextGate(store, call);
    case kGetSchematicComponent:
      return GiveRecord(store, call.Take<SchematicComponentId>(), call);
    case kGetSchematicComponentElement:
      return GiveElement(store, call);
    default:
      return false;
  }
}

}  // namespace etchwork::host
