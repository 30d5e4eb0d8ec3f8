// DeviceOp: the types of component.
#include "kernel/codes/devices.h"

#include "host/board/device_file.h"
#include "host/board/names.h"
#include "host/board/numbered_list.h"
#include "host/services/answers.h"
#include "host/services/services.h"

namespace etchwork::host {
namespace {

using enum DeviceCode;

// Given out when a device has no prefix of its own. The device's stored prefix stays empty.
constexpr std::string_view kUsualPrefix = "IC";

// Callers pass an id straight from a search or an insertion, and rely on the lookup here to turn a
// null one into failure. The group count leaves out the layout element.
bool GiveDevice(const DeviceStore& devices, DeviceId id, Call& call) {
  const StoredDevice* device = devices.Find(id);
  if (!device) return false;
  call.record.id = id.number();
  call.record.field1 = std::ssize(device->groups);
  // Devices have no flags to report; 0 clears what the record held before.
  call.record.flags = 0;
  call.text = device->name;
  return true;
}

bool GiveNextDevice(const DeviceStore& devices, Call& call) {
  // The argument is the device given last, not the one to give next, hence the 1: after device 7
  // the search starts at 8, and 0 starts at 1. Component searches differ, as their cursor names
  // the component to try first.
  if (!GiveDevice(devices, devices.FirstFrom(call.TakeNumber() + 1), call)) return false;
  call.record.next = call.record.field12 = call.record.id;
  return true;
}

bool CreateDevice(DeviceStore& devices, Call& call) {
  // Creating, finding and renaming all put the name through PaddedName. A name stored without it
  // could not be relied on to match in a search.
  const DeviceId id = devices.Insert(call.Take<DeviceId>(), {.name = PaddedName(call.text)});
  return GiveId(id, call);
}

bool RenumberDevice(DeviceStore& devices, Call& call) {
  // A statement of its own, so that the old id is surely taken before the new one.
  const auto id = call.Take<DeviceId>();
  return devices.Renumber(id, call.Take<DeviceId>());
}

bool LoadDeviceFile(KernelState& state, Call& call) {
  DeviceStore& devices = state.database.devices;
  // A file that cannot be read is parsed as an empty text, so both kinds of failure take the same
  // path.
  const auto device = ParseDeviceFile(state.files.ReadFile(call.text).value_or(""));
  const DeviceId id = device ? devices.Insert({}, *device) : DeviceId();
  const bool out_of_room = device && !id;
  // Tells two failures apart: 0 means that the file was understood but the store did not take the
  // device, while a file that did not parse leaves 1. Success gives 1 too.
  call.record.field8 = !out_of_room;
  return GiveDevice(devices, id, call);
}

bool GiveLabel(DeviceStore& devices, Call& call) {
  StoredDevice* device = devices.Find(call.Take<DeviceId>());
  const StoredDeviceElement* element = device ? device->Element(call.TakeNumber()) : nullptr;
  // Overwrites the text buffer in any case. A missing device, a missing element and an empty label
  // all give an empty text, and so failure.
  call.text = element ? element->label : "";
  return !call.text.empty();
}

bool AddElement(StoredDevice& device, Call& call) {
  const int which = call.TakeNumber();
  if (which == kLayoutElement) {
    // A layout that exists keeps its pins and values; just its symbol name is replaced.
    if (!device.layout) device.layout.emplace();
    device.layout->symbol_name = BareName(call.text);
    call.record.id = kLayoutElement;
    return true;
  }
  // The element number has to be kNewGroup at this point; an existing group cannot be changed this
  // way.
  if (which != kNewGroup || !InsertNumbered(device.groups, kAppend, {BareName(call.text)})) {
    return false;
  }
  // The new group is the last and groups count from 1, so the count is its number: the third group
  // gives 3.
  call.record.id = std::ssize(device.groups);
  return true;
}

bool SetGroupValues(StoredDevice& device, Call& call) {
  StoredDeviceElement* group = Numbered(device.groups, call.TakeNumber());
  if (!group) return false;
  // Takes one argument for each value, in order. Values that the caller leaves out become 0 and do
  // not keep what they held.
  for (int& value : group->values) value = call.TakeNumber();
  return true;
}

// Only answers whether a swap is possible and changes nothing. The groups need the same symbol and
// as many pins; the pins themselves are not compared. The two statements fix which number is read
// first.
bool CanSwapGroups(const StoredDevice& device, Call& call) {
  const StoredDeviceElement* first = Numbered(device.groups, call.TakeNumber());
  const StoredDeviceElement* second = Numbered(device.groups, call.TakeNumber());
  return first && second && first->symbol_name == second->symbol_name &&
         first->pins.size() == second->pins.size();
}

bool GivePinGate(const StoredDevice& device, Call& call) {
  const int pad = call.TakeNumber();
  // Ends when Numbered runs out of groups. The first group that holds the pad answers, and the
  // layout element is not searched.
  for (int group = 1; const auto* element = Numbered(device.groups, group); ++group) {
    const std::optional<int> number = element->FindPad(pad);
    if (!number) continue;

    // The number comes from FindPad on the same element, so the pin exists and the pointer needs
    // no test.
    const DevicePin& pin = *Numbered(element->pins, *number);
    call.record.id = group;
    call.record.field1 = pad;
    call.record.field2 = pin.swap_level;
    call.record.field3 = *number;
    call.record.field4 = pin.supply;
    call.record.flags = pin.flags;
    return true;
  }
  return false;
}

// The call has position, flags, then the pad, while DevicePin wants the pad ahead of the flags.
// Position and flags are therefore taken beforehand, and the braces read the other three from left
// to right.
bool AddPin(StoredDeviceElement& element, Call& call) {
  const int position = call.TakeNumber();
  const int flags = call.TakeNumber();
  return InsertNumbered(element.pins, position,
                        {call.TakeNumber(), flags, call.TakeNumber(), call.TakeNumber()});
}

bool FindPin(const StoredDeviceElement& element, Call& call) {
  const int first = call.TakeNumber();
  // The starting number comes first in the call but second in FindPad, so it is taken in a
  // statement before this one.
  const std::optional<int> number = element.FindPad(call.TakeNumber(), first);
  if (!number) return false;

  const DevicePin& pin = *Numbered(element.pins, *number);
  call.record.field1 = pin.swap_level;
  call.record.field2 = pin.supply;
  call.record.field3 = *number;
  call.record.flags = pin.flags;
  return true;
}

bool GivePin(const StoredDeviceElement& element, Call& call) {
  const DevicePin* pin = Numbered(element.pins, call.TakeNumber());
  if (!pin) return false;
  // The pin records do not share one layout: field1 is the pad here and in GivePinGate, but the
  // swap level in FindPin. Programs depend on the field numbers of each code.
  call.record.field1 = pin->pad;
  call.record.field2 = pin->supply;
  call.record.field3 = pin->swap_level;
  call.record.flags = pin->flags;
  return true;
}

bool GiveElement(const StoredDeviceElement& element, Call& call) {
  call.record.field1 = std::ssize(element.pins);
  call.record.field2 = element.values[0];
  call.record.field3 = element.values[1];
  call.record.field4 = element.values[2];
  call.record.field5 = element.values[3];
  // The fifth value goes to field11 and the sixth to field7, out of step with the four before
  // them.
  call.record.field11 = element.values[4];
  call.record.field7 = element.values[5];
  call.text = element.symbol_name;
  return true;
}

bool ServeOnElement(DeviceCode code, StoredDevice& device, Call& call) {
  StoredDeviceElement* element = device.Element(call.TakeNumber());
  if (!element) return false;
  switch (code) {
    case kDeviceOp2:
      return AddPin(*element, call);
    case kDeviceOp4:
      element->SetLabel(call.text);
      return true;
    case kDeviceOp25:
      return FindPin(*element, call);
    case kGetDeviceElement:
      return GiveElement(*element, call);
    case kDeviceOp53:
      return GivePin(*element, call);
    default:
      return false;
  }
}

// Codes handled here take the device as their first argument. Those passed on to ServeOnElement
// take an element number as their second, so a case that belongs to an element must not read
// arguments here.
bool ServeOnDevice(DeviceCode code, KernelState& state, Call& call) {
  StoredDevice* device = state.database.devices.Find(call.Take<DeviceId>());
  if (!device) return false;
  switch (code) {
    case kAddDeviceElement:
      return AddElement(*device, call);
    case kDeviceOp3:
      device->SetPrefix(call.text);
      return true;
    case kDeviceOp9:
      // The text buffer holds the file's name, and the call succeeds if the file could be
      // replaced.
      return static_cast<bool>(state.files.ReplaceFile(call.text, DeviceFileBytes(*device)));
    case kGetPinGate:
      return GivePinGate(*device, call);
    case kDeviceOp37:
      return SetGroupValues(*device, call);
    case kDeviceOp40:
      return CanSwapGroups(*device, call);
    case kDeviceOp54:
      call.text = device->prefix.empty() ? kUsualPrefix : device->prefix;
      return true;
    default:
      return ServeOnElement(code, *device, call);
  }
}

}  // namespace

bool ServeDeviceOp(KernelState& state, Call& call) {
  DeviceStore& devices = state.database.devices;
  switch (const auto code = call.Take<DeviceCode>()) {
    case kCreateDevice:
      return CreateDevice(devices, call);
    case kDeleteDevice:
      return devices.Erase(call.Take<DeviceId>());
    case kFindDevice:
      // A name that is not found gives a null id, which GiveDevice turns into failure.
      return GiveDevice(devices, devices.FindName(PaddedName(call.text)), call);
    case kDeviceOp31:
      return RenumberDevice(devices, call);
    case kDeviceOp33:
      return devices.Rename(call.Take<DeviceId>(), PaddedName(call.text));
    case kNextDeviceId:
      return GiveNextDevice(devices, call);
    case kGetDevice:
      return GiveDevice(devices, call.Take<DeviceId>(), call);
    case kDeviceOp55:
      return GiveLabel(devices, call);
    case kDeviceOp57:
      return LoadDeviceFile(state, call);
    default:
      // Nothing but the code has been taken so far, so the device id is still the next argument.
      return ServeOnDevice(code, state, call);
  }
}

}  // namespace etchwork::host
