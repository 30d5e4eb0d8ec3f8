/*
 * Gates and links are created, changed and read through one kernel service, with the operation's
 * code as the first argument. Names and prefixes go in through the kernel's text buffer, and
 * records come back in the shared record fields, with the name again in the text buffer. Results
 * are copied into plain structures at once, so they stay valid after later calls.
 */
#include "kernel/schematic_components.h"

#include "kernel/codes/schematic_components.h"

namespace etchwork {
namespace {

using enum SchematicComponentCode;
constexpr Service kService = Service::kSchematicComponentOp;

// Shared by the lookups by id, by name and by succession, whose answers have the same layout.
// `values` starts with the operation's code, followed by its arguments, if it has any.
template <typename... Values>
std::optional<SchematicComponent> ReadRecord(Binding& binding, const Values&... values) {
  if (!binding.Call(kService, values...)) return std::nullopt;
  const RecordResult& record = binding.record();
  return SchematicComponent{.id = SchematicComponentId(record.id),
                            .name = binding.GetKernelString(),
                            .flags = record.flags,
                            .device = DeviceId(record.field3),
                            .number = record.field4,
                            .element_count = record.field1};
}

}  // namespace

std::optional<SchematicComponentId> SchematicComponentCalls::CreateSchematicComponent(
    std::string_view name, SchematicComponentId id) {
  binding_.PutKernelString(name);
  if (!binding_.Call(kService, kCreateSchematicComponent, id)) return std::nullopt;
  // The id is taken from the record because the one passed in may be the default, which names no
  // particular component.
  return SchematicComponentId(binding_.record().id);
}

bool SchematicComponentCalls::DeleteSchematicComponent(SchematicComponentId id) {
  return binding_.Call(kService, kDeleteSchematicComponent, id);
}

bool SchematicComponentCalls::SetSchematicDevice(SchematicComponentId id, DeviceId device,
                                                 int number) {
  return binding_.Call(kService, kSchematicComponentOp34, id, device, number);
}

bool SchematicComponentCalls::SetSchematicComponentFlags(SchematicComponentId id,
                                                         FlagChange change) {
  return binding_.Call(kService, kSetSchematicComponentFlags, id, change);
}

void SchematicComponentCalls::SetAllSchematicFlags(FlagChange change) {
  binding_.Call(kService, kSchematicComponentOp32, change);
}

std::optional<SchematicComponent> SchematicComponentCalls::GetSchematicComponent(
    SchematicComponentId id) {
  return ReadRecord(binding_, kGetSchematicComponent, id);
}

std::optional<SchematicComponent> SchematicComponentCalls::FindSchematicComponent(
    std::string_view name) {
  binding_.PutKernelString(name);
  // The name has no argument of its own; it must already be in the text buffer when the call is
  // made.
  return ReadRecord(binding_, kFindSchematicComponent);
}

std::optional<SchematicComponent> SchematicComponentCalls::NextSchematicComponentId(
    SchematicComponentId after) {
  return ReadRecord(binding_, kNextSchematicComponentId, after);
}

// Each step asks for the successor of the previous gate's id, and the first starts from the
// default id. The walk keeps `this`, so it must not outlive this object.
Walk<SchematicComponent> SchematicComponentCalls::Gates() {
  return Walk<SchematicComponent>([this](const SchematicComponent* previous) {
    return NextSchematicComponentId(previous ? previous->id : SchematicComponentId());
  });
}

std::optional<int> SchematicComponentCalls::FreeSchematicNumber(std::string_view prefix,
                                                                int start) {
  binding_.PutKernelString(prefix);
  // A start that doesn't fit a word is refused before the call, since it would reach the kernel as
  // another number.
  if (!FitsWord(start) || !binding_.Call(kService, kSchematicComponentOp29, start)) {
    return std::nullopt;
  }
  return binding_.record().field1;
}

bool SchematicComponentCalls::AddSchematicComponentElement(SchematicComponentId id,
                                                           const SchematicElement& element,
                                                           int position) {
  // The position goes before the element's values. When the caller gives none it is kAppend, which
  // adds the element at the end.
  return binding_.Call(kService, kAddSchematicComponentElement, id, position, element.flags,
                       element.a, element.b);
}

bool SchematicComponentCalls::SetSchematicElement(SchematicComponentId id, int position,
                                                  const SchematicElement& element) {
  // Replaces flags, `a` and `b` together, so to change one of them, read the element first and
  // pass the other two back.
  return binding_.Call(kService, kSchematicComponentOp35, id, position, element.flags, element.a,
                       element.b);
}

std::optional<SchematicElement> SchematicComponentCalls::GetSchematicComponentElement(
    SchematicComponentId id, int position) {
  if (!binding_.Call(kService, kGetSchematicComponentElement, id, position)) return std::nullopt;
  const RecordResult& record = binding_.record();
  // For an element, field 1 is `a`; in the component record read above, the same field is the
  // element count.
  return SchematicElement{record.flags, record.field1, record.field2};
}

}  // namespace etchwork
