#include "check/processor/passes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "check/processor/box_grid.h"
#include "check/processor/heaps.h"
#include "check/processor/primitive.h"

namespace etchwork::check {
namespace {

// The pads, or the traces, and a grid of one box for each heap.
class Family {
 public:
  template <typename Record>
  explicit Family(const std::vector<Record>& records)
      : items_(Primitives(records)), heaps_(items_), grid_(Extents()) {}

  const Primitive& Item(int index) const { return items_[index]; }

  // The items that a pass need take first, in the order of the files.
  const std::vector<int>& Leaders() const { return heaps_.Leaders(); }

  // Of every heap that meets `box`, the first item from `from` on of another net; in the order of
  // the files. Where every heap is one item, items of the same net are left to the pair test.
  std::vector<int> Meeting(const Box& box, int from, int net) const {
    if (heaps_.HeapCount() == std::ssize(items_)) {
      return grid_.Meeting(box, [from](int item) { return item >= from; });
    }
    const int before = heaps_.HeapsBefore(from);
    std::vector<int> found =
        grid_.Meeting(box, [&](int heap) { return heaps_.ReachesTo(heap, from, before); });
    std::size_t kept = 0;
    bool in_order = true;
    for (const int heap : found) {
      const int item = heaps_.FirstFrom(heap, from, net);
      if (item == Heaps::kNone) continue;
      in_order = in_order && item == heaps_.First(heap);
      found[kept++] = item;
    }
    found.resize(kept);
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
    extents.reserve(heaps_.HeapCount());
    for (int heap = 0; heap < heaps_.HeapCount(); ++heap) {
      extents.push_back(items_[heaps_.First(heap)].Extent());
    }
    return extents;
  }

  std::vector<Primitive> items_;
  Heaps heaps_;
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
  for (const int index : pass.firsts.Leaders()) {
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
