// The codes of NetOp. Behind a code without a telling name stands its typed call.
#pragma once

namespace etchwork {

enum class NetCode {
  kCreateNet = 0,
  kAddNetNode = 1,
  kDeleteNet = 11,
  kNetOp12 = 12,  // DeleteNetNode
  kFindNet = 20,
  kNextNetFiltered = 22,
  kFindPadNet = 24,
  kNetOp25 = 25,  // FindNetNode, FindTreeNode
  kNetOp26 = 26,  // FindStrayNode
  kNetOp28 = 28,  // SetNetNumber
  kNetOp29 = 29,  // FreeNetNumber
  kSetNetFlags = 30,
  kNetOp31 = 31,         // RenumberNet
  kNetOp32 = 32,         // SetAllNetFlags
  kNetOp33 = 33,         // RenameNet
  kNetOp34 = 34,         // SetNetParent
  kNetOp35 = 35,         // SetNetNode
  kDrawConnection = 37,  // SetNodeMarks; it draws nothing.
  kNetOp38 = 38,         // SetNetNodeMarks
  kNetOp39 = 39,         // SetAllNodeMarks
  kNetOp40 = 40,         // DrawNetConnections
  kNetOp41 = 41,         // DrawConnectionSet
  kNetOp42 = 42,         // DrawNodeMarkers
  kNetOp49 = 49,         // FindMarkedNode
  kNextNetId = 50,
  kGetNet = 51,
  kGetNetNode = 52,
  kNetOp53 = 53,  // GetNetName
  kNetOp55 = 55,  // BeginNetTree
  kNetOp56 = 56,  // NextTreeConnection
  kNetOp57 = 57,  // GetNetTreeBox
  kNetOp58 = 58,  // SwapNetPins

  // No program calls these; they are refused.
  kNetOp36 = 36,
  kNetOp43 = 43,
  kNetOp44 = 44,
};

}  // namespace etchwork
