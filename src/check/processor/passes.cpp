#include "check/processor/passes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "check/processor/box_grid.h"
#include "check/processor/primitive.h"
#include "check/processor/twins.h"

namespace etchwork::check {
namespace {

// The pads, or the traces, and a grid of one box for each set of twins: copper heaped on one
// spot, as after a wirelist import, costs no more than one item there.
class Family {
 public:
  template <typename Record>
  explicit Family(const std::vector<Record>& records)
      : items_(Primitives(records)), twins_(items_), grid_(Extents()) {}

  const Primitive& Item(int index) const { return items_[index]; }

  // The first item of each set of twins, in the order of the files.
  std::vector<int> Firsts() const {
    std::vector<int> firsts;
    firsts.reserve(twins_.SetCount());
    for (int set = 0; set < twins_.SetCount(); ++set) firsts.push_back(twins_.First(set));
    return firsts;
  }

  // Of every set of twins of another net that meets `box`, the first item from `from` on; in the
  // order of the files.
  std::vector<int> Meeting(const Box& box, int from, int net) const {
    std::vector<int> found = grid_.Meeting(
        box, [&](int set) { return twins_.Net(set) != net && twins_.Last(set) >= from; });
    bool in_order = true;
    for (int& item : found) {
      const int first = twins_.First(item);
      item = twins_.FirstFrom(item, from);
      in_order = in_order && item == first;
    }
    if (!in_order) std::ranges::sort(found);
    return found;
  }

 private:
  template <typename Record>
  static std::vector<Primitive> Primitives(const std::vector<Record>& records) {
    std::vector<Primitive> items;
    items.reserve(records.size());
    for (const Record& record : records) items.push_back(PrimitiveOf(record));
    return items;
  }

  std::vector<Box> Extents() const {
    std::vector<Box> extents;
    extents.reserve(twins_.SetCount());
    for (int set = 0; set < twins_.SetCount(); ++set) {
      extents.push_back(items_[twins_.First(set)].Extent());
    }
    return extents;
  }

  std::vector<Primitive> items_;
  Twins twins_;
  BoxGrid grid_;
};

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
  for (const int index : pass.firsts.Firsts()) {
    const Primitive& first = pass.firsts.Item(index);
    const Box reach = first.Extent().Grown(*pass.clearance);
    const int from = among_themselves ? index + 1 : 0;

    for (const int other : pass.seconds.Meeting(reach, from, first.net)) {
      const auto violation = FindViolation(first, pass.seconds.Item(other), *pass.clearance);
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
  const Family pads(copper.pads);
  const Family traces(copper.traces);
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
