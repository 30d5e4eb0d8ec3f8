/*
 * Keeps components in place on their pages when the frame of their symbol is shifted.
 * PlanUserMoves works out and checks all moves without changing anything, so a refusal leaves
 * every component as it was. MoveUsers then carries out the plan and must be given the same shift,
 * because the plan does not record it.
 */
#include "library/symbol_core/symbol_users.h"

#include "library/symbol_core/element_geometry.h"

namespace etchwork::library {
namespace {

bool FitsWords(Point point) { return FitsWord(point.x) && FitsWord(point.y); }

// The component's own drawing lies in its frame, so it moves with the symbol.
bool OwnSymbolCanShift(Kernel& kernel, ComponentId component, Point shift) {
  const SymbolId own = OwnSymbol(component);
  for (const PadRecord& pad : kernel.SymbolPads(own)) {
    if (!FitsWords(pad.at + shift)) return false;
  }
  for (const SymbolElement& element : kernel.SymbolElements(own)) {
    const SymbolElement shifted = Shifted(element, shift);
    if (!FitsWords(shifted.at) || !FitsWords(shifted.to)) return false;
  }
  return true;
}

void ShiftOwnSymbol(Kernel& kernel, ComponentId component, Point shift) {
  const SymbolId own = OwnSymbol(component);
  for (const PadRecord& pad : kernel.SymbolPads(own)) {
    kernel.MoveSymbolPad(own, pad.number, pad.at + shift);
  }
  for (const SymbolElement& element : kernel.SymbolElements(own)) {
    kernel.SetElementGeometry(own, element.index, Shifted(element, shift));
  }
}

}  // namespace

std::optional<std::vector<UserMove>> PlanUserMoves(Kernel& kernel, SymbolId symbol, Point shift) {
  std::vector<UserMove> moves;
  for (const Component& user : kernel.SymbolUsers(symbol)) {
    const auto placement = kernel.GetComponentPlacement(user.id);
    const auto label = kernel.GetNameLabel(user.id);
    // A user without a placement or a name label is left out of the plan and does not block it.
    if (!placement || !label) continue;
    // The origin moves against the shift, the label with it. If PlaceVector leaves vectors as they
    // are, an origin of (100, 100) and a shift of (10, 0) give (90, 100); a symbol point that went
    // from (5, 5) to (15, 5) still lies at (105, 105).
    const UserMove move{user.id, OriginAfterShift(*placement, shift), label->offset + shift};
    if (!FitsWords(move.origin) || !FitsWords(move.label) ||
        !OwnSymbolCanShift(kernel, user.id, shift)) {
      return std::nullopt;
    }
    moves.push_back(move);
  }
  // Without users this is an empty plan, which is a success and not the refusal above.
  return moves;
}

void MoveUsers(Kernel& kernel, const std::vector<UserMove>& moves, Point shift) {
  for (const UserMove& move : moves) {
    kernel.MoveComponent(move.component, move.origin);
    kernel.MoveComponentName(move.component, move.label);
    ShiftOwnSymbol(kernel, move.component, shift);
  }
}

}  // namespace etchwork::library
