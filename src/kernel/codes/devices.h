// The codes of DeviceOp. A numbered name is followed by that of its typed call.
#pragma once

namespace etchwork {

// As the element of kAddDeviceElement: a group behind the last.
inline constexpr int kNewGroup = 0;

enum class DeviceCode {
  kCreateDevice = 0,
  kAddDeviceElement = 1,
  kDeviceOp2 = 2,  // AddDevicePin
  kDeviceOp3 = 3,  // SetDevicePrefix
  kDeviceOp4 = 4,  // SetDeviceLabel
  kDeviceOp9 = 9,  // SaveDeviceFile
  kDeleteDevice = 11,
  kFindDevice = 20,
  kGetPinGate = 24,
  kDeviceOp25 = 25,  // FindDevicePin
  kDeviceOp31 = 31,  // RenumberDevice
  kDeviceOp33 = 33,  // RenameDevice
  kDeviceOp37 = 37,  // SetGroupValues
  kDeviceOp40 = 40,  // CanSwapGroups
  kNextDeviceId = 50,
  kGetDevice = 51,
  kGetDeviceElement = 52,
  kDeviceOp53 = 53,  // GetDevicePin
  kDeviceOp54 = 54,  // GetDevicePrefix
  kDeviceOp55 = 55,  // GetDeviceLabel
  kDeviceOp57 = 57,  // LoadDeviceFile

  // No program uses this, and the kernel refuses it.
  kSetDeviceFlags = 30,
};

}  // namespace etchwork
