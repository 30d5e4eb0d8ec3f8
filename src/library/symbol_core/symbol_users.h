// The components that use a library symbol, kept where they lie on their pages while the symbol's
// frame moves under them: what the board shows of a symbol must not change because the symbol was
// re-origined.
#pragma once

#include <optional>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::library {

// Where a component so placed must lie, once every point of its symbol has moved by `shift`, for
// each of those points to stay where it is on the page.
constexpr Point OriginAfterShift(const Placement& placement, Point shift) {
  return placement.origin - placement.PlaceVector(shift);
}

struct UserMove {
  ComponentId component;
  Point origin;
  Point label;  // The offset of the name, in the component's frame.
};

// For every component of every page that uses the symbol; none when one of them could not follow.
std::optional<std::vector<UserMove>> PlanUserMoves(Kernel& kernel, SymbolId symbol, Point shift);

// After the symbol moved by `shift`. A component's own symbol, drawn in its frame, moves with it.
void MoveUsers(Kernel& kernel, const std::vector<UserMove>& moves, Point shift);

}  // namespace etchwork::library
