// The codes of TraceOp. Behind a code without a telling name stands its typed call.
#pragma once

#include "kernel/ids.h"

namespace etchwork {

enum class TraceCode {
  kCreateTrace = 0,
  kAddTracePoint = 1,
  kTraceOp2 = 2,    // GetWidthTally
  kTraceOp10 = 10,  // CountTraces
  kDeleteTrace = 11,
  kTraceOp12 = 12,  // DeleteTracePoint
  kTraceOp14 = 14,  // TidyNetTraces
  kTraceOp18 = 18,  // MarkPointsAt
  kTraceOp20 = 20,  // FindTraceAt
  kNextNetTrace = 21,
  kTraceOp25 = 25,  // SelectPointsOn
  kTraceOp26 = 26,  // FindTracePoint
  kTraceOp27 = 27,  // NextTraceFiltered
  kTraceOp28 = 28,  // PickSegment
  kTraceOp29 = 29,  // PickBendPoint
  kSetTraceFlags = 30,
  kTraceOp32 = 32,  // SetPointKind
  kAttachTraceToNet = 33,
  kTraceOp34 = 34,  // SetSegmentStyle
  kTraceOp36 = 36,  // SetPointFlags
  kTraceOp37 = 37,  // SetTracePointFlags
  kTraceOp38 = 38,  // SetAllTraceFlags
  kTraceOp39 = 39,  // SetAllPointFlags
  kDrawTrace = 40,
  kTraceOp41 = 41,  // DrawMatchingTraces
  kTraceOp42 = 42,  // DrawNetTraces
  kTraceOp43 = 43,  // DrawTraceAt
  kTraceOp44 = 44,  // SegmentsTouch
  kTraceOp47 = 47,  // MarkTouchingTraces
  kTraceOp48 = 48,  // SelectionChangesLayer
  kTraceOp49 = 49,  // CanReleasePoint
  kNextTraceId = 50,
  kGetTrace = 51,
  kGetTracePoint = 52,
  kNextTracePoint = 53,
  kGetBoardOutline = 54,
  kTraceOp56 = 56,  // ChangeMatchingTraceFlags
  kTraceOp57 = 57,  // SwapPointTargets
  kTraceOp60 = 60,  // SetPointValues
  kTraceOp61 = 61,  // FirstNetTrace
  kTraceOp62 = 62,  // MoveMarkedPoints
  kTraceOp63 = 63,  // CountSegmentsByLayer, MarkLayerPair, TallyTraceWidths

  // No program calls these; they are refused.
  kTraceOp19 = 19,
  kTraceOp31 = 31,
  kTraceOp46 = 46,
};

// As the net of MarkPointsAt.
inline constexpr NetId kAnyNet{-1};

}  // namespace etchwork
