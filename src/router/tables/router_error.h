// Why the router could not start, or had to end a pass.
#pragma once

#include <optional>
#include <string>

namespace etchwork::router {

enum class RouterError {
  kDirectMemory = 0,  // Also what is reported when nothing else has been recorded.
  kExtendedMemory = 1,
  kComponentNumber = 2,
  kEntryNumber = 3,
  kNodeTableFull = 4,
  kTooManyEntries = 5,
  kEntryTableFull = 9,
  kNetTooLarge = 14,
  kNoBranch = 15,
  kNoBendPoint = 16,
  kBranchTooLong = 21,
  kSlantedSegment = 22,
  kSymbolTooComplex = 23,
  kTooManyPadTypes = 24,
};

// Empty when all went well.
using Failure = std::optional<RouterError>;

std::string ErrorMessage(RouterError error);

}  // namespace etchwork::router
