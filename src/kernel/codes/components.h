// The codes of ComponentOp. A numbered name is followed by that of its typed call.
#pragma once

namespace etchwork {

enum class ComponentCode {
  kCreateComponent = 0,
  kComponentOp2 = 2,    // AddComponentValue
  kComponentOp10 = 10,  // CountComponents
  kDeleteComponent = 11,
  kComponentOp12 = 12,  // DeleteComponentValue
  kComponentOp19 = 19,  // NextPinAt
  kComponentOp20 = 20,  // FindComponent
  kComponentOp21 = 21,  // NextSymbolUser
  kComponentOp22 = 22,  // NextDeviceUser
  kPickComponent = 23,
  kComponentOp24 = 24,  // NextPinInWindow
  kComponentOp25 = 25,  // PickComponentName
  kComponentOp27 = 27,  // NextFlaggedComponent
  kComponentOp29 = 29,  // FreeComponentNumber
  kSetComponentFlags = 30,
  kComponentOp32 = 32,  // RenameComponent
  kSetComponentSymbol = 33,
  kComponentOp34 = 34,  // SetComponentDevice
  kSetComponentOrientation = 36,
  kComponentOp37 = 37,  // SetNameStyle
  kComponentOp38 = 38,  // SetAllComponentFlags
  kComponentOp42 = 42,  // DrawComponentName
  kRedrawComponent = 43,
  kComponentOp48 = 48,  // ToComponentFrame
  kComponentOp49 = 49,  // FromComponentFrame
  kNextComponentId = 50,
  kGetComponent = 51,
  kGetComponentPlacement = 52,
  kComponentOp53 = 53,  // GetNameLabel
  kGetComponentPin = 54,
  kComponentOp55 = 55,  // GetComponentValue
  kGetComponentBox1 = 58,
  kGetComponentBox2 = 59,
  kMoveComponent = 60,
  kComponentOp61 = 61,  // MoveComponentName
  kComponentOp63 = 63,  // SetComponentValue

  // No program uses these, and the kernel refuses them.
  kAddComponentElement = 1,
  kComponentOp40 = 40,
};

}  // namespace etchwork
