// The codes of SchematicComponentOp. A numbered name is followed by that of its typed call.
#pragma once

namespace etchwork {

enum class SchematicComponentCode {
  kCreateSchematicComponent = 0,
  kAddSchematicComponentElement = 1,
  kDeleteSchematicComponent = 11,
  kFindSchematicComponent = 20,
  kSchematicComponentOp29 = 29,  // FreeSchematicNumber
  kSetSchematicComponentFlags = 30,
  kSchematicComponentOp32 = 32,  // SetAllSchematicFlags
  kSchematicComponentOp34 = 34,  // SetSchematicDevice
  kSchematicComponentOp35 = 35,  // SetSchematicElement
  kNextSchematicComponentId = 50,
  kGetSchematicComponent = 51,
  kGetSchematicComponentElement = 52,

  // No program uses this, and the kernel refuses it.
  kSchematicComponentOp53 = 53,
};

}  // namespace etchwork
