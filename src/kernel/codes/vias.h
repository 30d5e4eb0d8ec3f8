// The codes of ViaOp. Behind a code without a telling name stands its typed call.
#pragma once

namespace etchwork {

enum class ViaCode {
  kCreateVia = 0,
  kViaOp10 = 10,  // CountVias
  kDeleteVia = 11,
  kViaOp12 = 12,  // DeleteViaAtIndex
  kViaOp17 = 17,  // RenumberVia
  kViaOp24 = 24,  // FindViaInBox
  kViaOp26 = 26,  // NextViaFiltered
  kViaOp27 = 27,  // NextViaOnLayer
  kViaOp28 = 28,  // NextViaOnLayers
  kSetViaFlags = 30,
  kViaOp32 = 32,  // SetAllViaFlags
  kViaOp34 = 34,  // SetViaTag
  kSetViaDefaults = 35,
  kDrawVia = 40,
  kViaOp41 = 41,  // PlotVia
  kViaOp42 = 42,  // DrawAllVias
  kNextViaId = 50,
  kGetVia = 52,
  kGetViaDefaults = 55,
  kViaOp60 = 60,  // MoveVia
};

}  // namespace etchwork
