/*
 * Creates, looks up, loads and edits devices through one kernel service, with the elements and
 * pins that make them up. Names, prefixes, labels and file paths go through the binding's kernel
 * string, which must be filled before the call that uses it; numbers come back in the result
 * record. Which record field holds what changes from one operation to the next, so each reader has
 * its own mapping to the types of the header.
 */
#include "kernel/devices.h"

#include "kernel/codes/devices.h"

namespace etchwork {
namespace {

using enum DeviceCode;
constexpr Service kService = Service::kDeviceOp;

// Serves the lookups by id, by name and by walk; the values are the operation code and its
// arguments. The group count is in field1.
template <typename... Values>
std::optional<Device> ReadDevice(Binding& binding, const Values&... values) {
  if (!binding.Call(kService, values...)) return std::nullopt;
  return Device{DeviceId(binding.record().id), binding.GetKernelString(), binding.record().field1};
}

}  // namespace

std::optional<DeviceId> DeviceCalls::CreateDevice(std::string_view name, DeviceId id) {
  binding_.PutKernelString(name);
  if (!binding_.Call(kService, kCreateDevice, id)) return std::nullopt;
  return DeviceId(binding_.record().id);
}

bool DeviceCalls::DeleteDevice(DeviceId device) {
  return binding_.Call(kService, kDeleteDevice, device);
}

bool DeviceCalls::RenameDevice(DeviceId device, std::string_view name) {
  binding_.PutKernelString(name);
  return binding_.Call(kService, kDeviceOp33, device);
}

bool DeviceCalls::RenumberDevice(DeviceId device, DeviceId new_id) {
  return binding_.Call(kService, kDeviceOp31, device, new_id);
}

bool DeviceCalls::SetDevicePrefix(DeviceId device, std::string_view prefix) {
  binding_.PutKernelString(prefix);
  return binding_.Call(kService, kDeviceOp3, device);
}

std::optional<std::string> DeviceCalls::GetDevicePrefix(DeviceId device) {
  if (!binding_.Call(kService, kDeviceOp54, device)) return std::nullopt;
  return binding_.GetKernelString();
}

std::optional<Device> DeviceCalls::GetDevice(DeviceId device) {
  return ReadDevice(binding_, kGetDevice, device);
}

std::optional<Device> DeviceCalls::FindDevice(std::string_view name) {
  binding_.PutKernelString(name);
  return ReadDevice(binding_, kFindDevice);
}

std::optional<Device> DeviceCalls::NextDeviceId(DeviceId after) {
  return ReadDevice(binding_, kNextDeviceId, after);
}

Walk<Device> DeviceCalls::Devices() {
  // Unlike the component walks, this one passes on the id of the device before, not a separate
  // cursor. With devices 3 and 8, the calls get an empty id, then 3, then 8.
  return Walk<Device>([this](const Device* previous) {
    return NextDeviceId(previous ? previous->id : DeviceId());
  });
}

// Success gives the id of the new device. On failure field8 tells the causes apart: zero means
// that there was no room, and other values leave `out_of_room` false.
Loaded<DeviceId> DeviceCalls::LoadDeviceFile(std::string_view path) {
  binding_.PutKernelString(path);
  if (binding_.Call(kService, kDeviceOp57)) return {DeviceId(binding_.record().id)};
  return {.out_of_room = binding_.record().field8 == 0};
}

bool DeviceCalls::SaveDeviceFile(DeviceId device, std::string_view path) {
  binding_.PutKernelString(path);
  return binding_.Call(kService, kDeviceOp9, device);
}

// The same operation as in AddDeviceGroup; the last argument decides between the layout element
// and a new group.
bool DeviceCalls::SetLayoutElement(DeviceId device, std::string_view symbol_name) {
  binding_.PutKernelString(symbol_name);
  return binding_.Call(kService, kAddDeviceElement, device, kLayoutElement);
}

std::optional<int> DeviceCalls::AddDeviceGroup(DeviceId device, std::string_view symbol_name) {
  binding_.PutKernelString(symbol_name);
  if (!binding_.Call(kService, kAddDeviceElement, device, kNewGroup)) return std::nullopt;
  // For this operation the record's id is the number of the new group, not a device id.
  return binding_.record().id;
}

// The six values are passed by position, so their order must agree with the one in which
// GetDeviceElement returns them.
bool DeviceCalls::SetGroupValues(DeviceId device, int group, const GroupValues& values) {
  return binding_.Call(kService, kDeviceOp37, device, group, values[0], values[1], values[2],
                       values[3], values[4], values[5]);
}

bool DeviceCalls::SetDeviceLabel(DeviceId device, int element, std::string_view label) {
  binding_.PutKernelString(label);
  return binding_.Call(kService, kDeviceOp4, device, element);
}

std::string DeviceCalls::GetDeviceLabel(DeviceId device, int element) {
  binding_.Call(kService, kDeviceOp55, device, element);
  return binding_.GetKernelString();
}

std::optional<DeviceElement> DeviceCalls::GetDeviceElement(DeviceId device, int element) {
  if (!binding_.Call(kService, kGetDeviceElement, device, element)) return std::nullopt;
  const RecordResult& record = binding_.record();
  // The values don't lie in consecutive fields: the fifth comes from field11 and the sixth from
  // field7.
  return DeviceElement{.symbol_name = binding_.GetKernelString(),
                       .pin_count = record.field1,
                       .values = {record.field2, record.field3, record.field4, record.field5,
                                  record.field11, record.field7}};
}

bool DeviceCalls::CanSwapGroups(DeviceId device, int first, int second) {
  return binding_.Call(kService, kDeviceOp40, device, first, second);
}

// The kernel takes the position before the pin, and the flags before the pad, which isn't the
// order of DevicePin's members.
bool DeviceCalls::AddDevicePin(DeviceId device, int element, const DevicePin& pin, int position) {
  return binding_.Call(kService, kDeviceOp2, device, element, position, pin.flags, pin.pad,
                       pin.supply, pin.swap_level);
}

std::optional<DevicePin> DeviceCalls::GetDevicePin(DeviceId device, int element, int number) {
  if (!binding_.Call(kService, kDeviceOp53, device, element, number)) return std::nullopt;
  const RecordResult& record = binding_.record();
  // Filled by position as pad, flags, supply and swap level.
  return DevicePin{record.field1, record.flags, record.field2, record.field3};
}

Walk<DevicePin> DeviceCalls::DevicePins(DeviceId device, int element) {
  // A DevicePin doesn't know its own number, so the closure keeps the count, which is why it is
  // mutable.
  return Walk<DevicePin>([=, this, number = 0](const DevicePin* previous) mutable {
    // The count returns to 1 whenever there is no previous pin, and so doesn't depend on what an
    // earlier pass left in it.
    number = previous ? number + 1 : 1;
    return GetDevicePin(device, element, number);
  });
}

// Looks for a pad in one element, starting at pin number `first`. To find a further entry for the
// same pad, pass the number found plus one.
std::optional<FoundPin> DeviceCalls::FindDevicePin(DeviceId device, int element, int pad,
                                                   int first) {
  if (!binding_.Call(kService, kDeviceOp25, device, element, first, pad)) return std::nullopt;
  const RecordResult& record = binding_.record();
  // Element and pad are those of the request; the rest is from the record. Field1 is the swap
  // level here, though GetDevicePin finds the pad in it.
  return FoundPin{element, record.field3, {pad, record.flags, record.field2, record.field1}};
}

std::optional<FoundPin> DeviceCalls::GetPinGate(DeviceId device, int pad) {
  if (!binding_.Call(kService, kGetPinGate, device, pad)) return std::nullopt;
  const RecordResult& record = binding_.record();
  // The element isn't known beforehand and comes from the record's id. Supply and swap level are
  // in field4 and field2, so the mapping of FindDevicePin can't be shared.
  return FoundPin{record.id, record.field3, {pad, record.flags, record.field4, record.field2}};
}

}  // namespace etchwork
