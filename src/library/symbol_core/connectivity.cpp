/*
 * Works out which conductors of a symbol touch, directly or through others, and which pad each
 * such group belongs to. The elements are first reduced to simple shapes, then grouped by
 * spreading from one conductor to its neighbours, and last the groups that reach a pad take its
 * negated number. EstablishConnectivity stores the result as links, relying on the numbers
 * standing in the same order as the conductors.
 */
#include "library/symbol_core/connectivity.h"

#include <algorithm>
#include <numeric>

#include "library/symbol_core/element_geometry.h"

namespace etchwork::library {
namespace {

constexpr int kTouchDistance = 2;
constexpr int kWorkMarks = 0xF0;

// A conductor as the touch tests see it: an arc as its chord, a rectangle with its diagonal.
struct Copper {
  ElementKind kind;
  Layer layer;
  Segment segment;
  Box box;
};

Copper CopperOf(const SymbolElement& element) {
  Segment segment{element.at, element.at + element.extent};
  if (element.kind == ElementKind::kLine) segment.to = element.to;
  if (element.kind == ElementKind::kArc) {
    segment = {ArcStart(element.AsArc()), ArcEnd(element.AsArc())};
  }
  return {element.kind, element.layer, segment, segment.AsBox()};
}

bool Touch(const Copper& a, const Copper& b) {
  // A cheap test first: conductors on different layers, or with boxes more than the touch distance
  // apart, need no closer look.
  if (a.layer != b.layer || !a.box.Grown(kTouchDistance).Meets(b.box)) return false;

  const auto is_straight = [](const Copper& copper) {
    return copper.kind == ElementKind::kLine || copper.kind == ElementKind::kRectangle;
  };
  const bool has_rectangle = a.kind == ElementKind::kRectangle || b.kind == ElementKind::kRectangle;
  // A rectangle is filled, so its box decides here: a line well inside it touches even when it is
  // far from the diagonal.
  if (has_rectangle && is_straight(a) && is_straight(b)) return a.box.Meets(b.box);
  return Distance(a.segment, b.segment) <= kTouchDistance;
}

bool Reaches(const Copper& copper, Point pad) {
  // Also keeps out a pad that is in line with the segment but beyond its ends.
  if (!copper.box.Grown(kTouchDistance).Contains(pad)) return false;
  return copper.kind == ElementKind::kRectangle ||
         DistanceToLine(pad, copper.segment) <= kTouchDistance;
}

std::vector<int> GroupNumbers(const std::vector<Copper>& copper, int first_group) {
  std::vector<int> numbers(copper.size());
  std::vector<std::size_t> ungrouped(copper.size());
  // Filled from the back, so back() is the lowest index and groups are numbered in the order of
  // their first conductors. If 0 touches 2 but not 1, and the first group is 1, the result is 1,
  // 2, 1.
  std::iota(ungrouped.rbegin(), ungrouped.rend(), 0);

  for (int group = first_group; !ungrouped.empty(); ++group) {
    std::vector<std::size_t> seeds = {ungrouped.back()};
    ungrouped.pop_back();
    while (!seeds.empty()) {
      const std::size_t seed = seeds.back();
      seeds.pop_back();
      numbers[seed] = group;
      // A conductor leaves the list as soon as it becomes a seed, so each is numbered once and the
      // spreading must end, even where conductors form a ring.
      std::erase_if(ungrouped, [&](std::size_t candidate) {
        const bool touches = Touch(copper[seed], copper[candidate]);
        if (touches) seeds.push_back(candidate);
        return touches;
      });
    }
  }
  return numbers;
}

}  // namespace

std::vector<int> ConnectionNumbers(std::span<const SymbolElement> conductors,
                                   std::span<const PadRecord> pads, int first_group) {
  std::vector<Copper> copper;
  for (const SymbolElement& conductor : conductors) copper.push_back(CopperOf(conductor));

  std::vector<int> numbers = GroupNumbers(copper, first_group);
  for (const PadRecord& pad : pads) {
    for (std::size_t index = 0; index < copper.size(); ++index) {
      // A copy, not a reference: the replacement below overwrites this very entry while it is
      // still comparing the others with the old number.
      const int group = numbers[index];
      // A number above 0 marks a group still free, so `first_group` must be above 0 too. The first
      // pad to reach a group keeps it, which makes the order of the pads matter. With groups 5, 6,
      // 5 and pad 3 on the last conductor, the numbers become -3, 6, -3.
      if (group > 0 && Reaches(copper[index], pad.at)) {
        std::ranges::replace(numbers, group, -pad.number);
      }
    }
  }
  return numbers;
}

void EstablishConnectivity(Frame& frame, SymbolId symbol) {
  Kernel& kernel = frame.kernel;
  frame.dialogue.ShowMessage("Establishing connectivity ...");

  // The link of an attribute text says which one it is, on whatever layer it stands.
  std::vector<SymbolElement> conductors;
  for (const SymbolElement& element : kernel.SymbolElements(symbol)) {
    if (!IsConductor(element) || element.Matches(kAttributeText)) continue;
    conductors.push_back(element);
    // The old links go before a new link number is asked for below.
    kernel.SetElementLink(symbol, element.index, 0);
  }

  const std::vector<int> numbers = ConnectionNumbers(
      conductors, kernel.SymbolPads(symbol).ToVector(), kernel.NewLinkNumber(symbol).value_or(1));
  for (std::size_t index = 0; index < conductors.size(); ++index) {
    kernel.SetElementLink(symbol, conductors[index].index, numbers[index]);
  }
  kernel.SetAllElementFlags(symbol, ClearBits(kWorkMarks));
}

void Reconnect(SymbolEditor& editor) {
  EstablishConnectivity(editor.frame, editor.symbol);
  editor.ReportMemory();
}

}  // namespace etchwork::library
