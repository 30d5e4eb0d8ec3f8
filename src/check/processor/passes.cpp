#include "check/processor/passes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "check/processor/box_grid.h"
#include "check/processor/primitive.h"

namespace etchwork::check {
namespace {

// The pads, or the traces.
struct Family {
  std::vector<Primitive> items;
  BoxGrid grid;
};

template <typename Record>
Family FamilyOf(const std::vector<Record>& records) {
  std::vector<Primitive> items;
  std::vector<Box> extents;
  items.reserve(records.size());
  extents.reserve(records.size());
  for (const Record& record : records) {
    extents.push_back(items.emplace_back(PrimitiveOf(record)).Extent());
  }
  return {std::move(items), BoxGrid(std::move(extents))};
}

struct Pass {
  const Family& firsts;
  const Family& seconds;
  std::optional<int> clearance;
  ErrorCode near;
  ErrorCode touching;
};

// False when the list has no room for it.
bool AddCheckError(std::vector<CheckError>& errors, const CheckError& error) {
  if (std::ranges::find(errors, error) != errors.end()) return true;
  if (std::ssize(errors) == kMostErrors) return false;
  errors.push_back(error);
  return true;
}

bool RunPass(const Pass& pass, std::vector<CheckError>& errors) {
  const bool among_themselves = &pass.firsts == &pass.seconds;
  for (int index = 0; index < std::ssize(pass.firsts.items); ++index) {
    const Primitive& first = pass.firsts.items[index];
    const Box reach = first.Extent().Grown(*pass.clearance);

    for (const int other : pass.seconds.grid.Meeting(reach, among_themselves ? index + 1 : 0)) {
      const auto violation = FindViolation(first, pass.seconds.items[other], *pass.clearance);
      if (!violation) continue;
      const ErrorCode code = violation->touching ? pass.touching : pass.near;
      if (!AddCheckError(errors, {code, violation->at})) return false;
    }
  }
  return true;
}

}  // namespace

CheckReport CheckCopper(const LayerCopper& copper, const Clearances& clearances) {
  using enum ErrorCode;
  const Family pads = FamilyOf(copper.pads);
  const Family traces = FamilyOf(copper.traces);
  const Pass passes[] = {
      {pads, pads, clearances.pad_pad, kPadNearPad, kPadTouchesPad},
      {traces, pads, clearances.trace_pad, kTraceNearPad, kTraceTouchesPad},
      {traces, traces, clearances.trace_trace, kTraceNearTrace, kTraceTouchesTrace},
  };

  CheckReport report;
  for (const Pass& pass : passes) {
    if (pass.clearance && !RunPass(pass, report.errors)) {
      report.status = CheckStatus::kTooManyErrors;
      break;
    }
  }
  return report;
}

}  // namespace etchwork::check
