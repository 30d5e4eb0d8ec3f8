/*
 * Wraps the router module's operations, each a call with a code followed by a read of the event
 * fields, which the next call may replace. A run sets up a grid, marks cells and lines on it,
 * searches, and then takes the corners of the path one by one. The meaning of `item_value` differs
 * from call to call, so each method translates it for itself.
 */
#include "kernel/routing_grid.h"

#include "kernel/codes/routing_grid.h"

namespace etchwork {

bool RoutingGridCalls::TestGridSize(int width, int height) {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction20, width, height);
  // Here 0 means that the size is accepted.
  return binding_.event().item_value == 0;
}

bool RoutingGridCalls::NewGrid(int width, int height) {
  binding_.Call(Service::kCallModule, RouteCode::kNewGrid, width, height);
  return binding_.event().item_value == 0;
}

void RoutingGridCalls::KeepCellBits(int mask) {
  binding_.Call(Service::kCallModule, RouteCode::kKeepCellBits, mask);
}

void RoutingGridCalls::MarkCell(Point cell, int shift, int value) {
  binding_.Call(Service::kCallModule, RouteCode::kMarkCell, cell.x, cell.y, shift, value);
}

void RoutingGridCalls::UnmarkCell(Point cell, int shift, int value) {
  binding_.Call(Service::kCallModule, RouteCode::kUnmarkCell, cell.x, cell.y, shift, value);
}

int RoutingGridCalls::GetCell(Point cell) {
  // The cell's code comes back as a plain number, to be tested against the CellMark bits.
  binding_.Call(Service::kCallModule, RouteCode::kGetCell, cell.x, cell.y);
  return binding_.event().item_value;
}

void RoutingGridCalls::MovePen(Point cell) {
  binding_.Call(Service::kCallModule, RouteCode::kMovePen, cell.x, cell.y);
}

// Only the far end is passed, so the pen must have been placed with MovePen beforehand.
bool RoutingGridCalls::MarkLine(Point to, int shift, int value) {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction6, to.x, to.y, shift, value);
  return binding_.event().item_value != 0;
}

std::optional<Point> RoutingGridCalls::ChooseTarget(Point start, int layer_mask) {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction7, start.x, start.y, layer_mask);
  // Failure has a value of its own here, kNoRoute; any other value means that `x` and `y` hold the
  // target.
  if (binding_.event().item_value == kNoRoute) return std::nullopt;
  return Point{binding_.event().x, binding_.event().y};
}

RoutingGridCalls::Search RoutingGridCalls::FindPath(int preference, int mode) {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction8, preference, mode);
  if (binding_.event().item_value != 0) return {.found = true};
  // `menu` is consulted after a failed search alone; a successful one leaves `may_try_again`
  // false.
  return {.may_try_again = binding_.event().menu != 0};
}

// Each call yields one more corner, so callers repeat it until nothing comes back. A nonzero value
// ends the path, the reverse of FindPath, where nonzero means found.
std::optional<Point> RoutingGridCalls::NextCorner() {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction9);
  if (binding_.event().item_value != 0) return std::nullopt;
  return Point{binding_.event().x, binding_.event().y};
}

void RoutingGridCalls::MarkPad(Point cell, int layers) {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction22, cell.x, cell.y, layers);
}

void RoutingGridCalls::CloseCell(Point cell, NetId net, int what) {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction23, cell.x, cell.y, net.number(),
                what);
}

void RoutingGridCalls::RouteForNet(NetId net) {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction24, net.number());
}

MemoryRoute RoutingGridCalls::FindMemoryPath(Point target, int first_mark, int second_mark) {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction30, target.x, target.y, first_mark,
                second_mark);
  // All three answers belong to this one call. The last two have a meaning only when `found` is
  // true, and `from_target` must be heeded before the corners are put in order.
  const EventResult& event = binding_.event();
  return {.found = event.item_value != kNoRoute,
          .on_second_layer = event.menu != 0,
          .from_target = event.x != 0};
}

bool RoutingGridCalls::MustKeepLayer(Point cell) {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction10, cell.x, cell.y);
  // Exactly 1 counts as yes, whereas IsViaNeeded accepts any nonzero value.
  return binding_.event().item_value == 1;
}

bool RoutingGridCalls::IsViaNeeded(Point cell) {
  binding_.Call(Service::kCallModule, RouteCode::kModuleFunction21, cell.x, cell.y);
  return binding_.event().item_value != 0;
}

}  // namespace etchwork
