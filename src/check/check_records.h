// The three binary files between the clearance check's front end and its processor: the pads and
// the segments of one layer, and the errors found among them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel/plane.h"

namespace etchwork::check {

// Items with the same net number are never checked against each other.
struct CheckPad {
  int size = 0;  // The diameter; negative for the side of a square.
  int net = 0;
  Point at;

  bool operator==(const CheckPad&) const = default;
};

struct CheckTrace {
  int width = 0;  // Negative for a rectangle, which ends exactly at the ends of the line.
  int net = 0;
  Segment line;

  bool operator==(const CheckTrace&) const = default;
};

struct LayerCopper {
  std::vector<CheckPad> pads;
  std::vector<CheckTrace> traces;
};

enum class ErrorCode {
  kPadNearPad = 1,
  kPadTouchesPad = 2,
  kTraceNearPad = 3,
  kTraceTouchesPad = 4,
  kTraceNearTrace = 5,
  kTraceTouchesTrace = 6,
};

struct CheckError {
  ErrorCode code{};
  Point at;

  bool operator==(const CheckError&) const = default;
};

inline constexpr int kMostErrors = 100;

enum class CheckStatus { kComplete = 0, kTooManyErrors = 1, kUnreadable = -1, kNoMemory = -2 };

struct CheckReport {
  std::vector<CheckError> errors;
  CheckStatus status = CheckStatus::kComplete;

  bool operator==(const CheckReport&) const = default;
};

std::string PackPads(const std::vector<CheckPad>& pads);
std::string PackTraces(const std::vector<CheckTrace>& traces);
std::string PackReport(const CheckReport& report);

// A partial record at the end is ignored.
std::vector<CheckPad> UnpackPads(std::string_view bytes);
std::vector<CheckTrace> UnpackTraces(std::string_view bytes);

// Only a whole end record vouches for a report. Without one its status is kUnreadable.
CheckReport UnpackReport(std::string_view bytes);

}  // namespace etchwork::check
