/*
 * Answers the calls on the routing grid: the first argument picks the operation, and the ones
 * after it go to `grid_` in the order in which they were passed. What was marked, chosen or found
 * stays in the grid between calls, so NextCorner, which takes no arguments, depends on what
 * earlier calls left there. Results go into the event, with the item value as the main answer.
 * Serve returns false just for a code that it does not know; a search that fails still returns
 * true and shows in the event.
 */
#include "host/services/route_module.h"

#include "host/services/call.h"

namespace etchwork::host {
namespace {

void Answer(Call& call, int value) { call.event.item_value = LowWord(value); }

}  // namespace

bool RouteModule::Serve(Call& call) {
  const auto code = call.Take<RouteCode>();
  // Clears the answer of an earlier call, so that operations without an answer of their own, such
  // as kMarkCell, report 0. Helpers may also leave the 0 standing to mean success.
  Answer(call, 0);
  switch (code) {
    case RouteCode::kNewGrid: {
      // The first number needs a statement of its own: C++ does not fix the order in which
      // function arguments are evaluated, so two takes within one call could swap the values. The
      // other cases do the same.
      const int width = call.TakeNumber();
      // Here 0 means that the grid accepted the size, whereas the yes-or-no answers further down
      // use 1 for yes.
      Answer(call, grid_.Reset(width, call.TakeNumber()) ? 0 : 1);
      return true;
    }
    case RouteCode::kKeepCellBits:
      grid_.KeepBits(call.TakeNumber());
      return true;
    case RouteCode::kMarkCell: {
      const Point cell = call.TakePoint();
      const int operation = call.TakeNumber();
      grid_.Mark(cell, operation, call.TakeNumber());
      return true;
    }
    case RouteCode::kGetCell:
      Answer(call, grid_.Code(call.TakePoint()));
      return true;
    case RouteCode::kUnmarkCell: {
      const Point cell = call.TakePoint();
      const int operation = call.TakeNumber();
      grid_.Unmark(cell, operation, call.TakeNumber());
      return true;
    }
    case RouteCode::kMovePen:
      grid_.MovePen(call.TakePoint());
      return true;
    case RouteCode::kModuleFunction6: {
      const Point to = call.TakePoint();
      const int operation = call.TakeNumber();
      Answer(call, grid_.MarkLine(to, operation, call.TakeNumber()) ? 1 : 0);
      return true;
    }
    case RouteCode::kModuleFunction7:
      ChooseTarget(call);
      return true;
    case RouteCode::kModuleFunction8:
      FindPath(call);
      return true;
    case RouteCode::kModuleFunction9:
      NextCorner(call);
      return true;
    case RouteCode::kModuleFunction10:
      Answer(call, grid_.MustKeepLayer(call.TakePoint()) ? 1 : 0);
      return true;
    case RouteCode::kModuleFunction20: {
      const int width = call.TakeNumber();
      Answer(call, RoutingGrid::FitsSize(width, call.TakeNumber()) ? 0 : 1);
      return true;
    }
    case RouteCode::kModuleFunction21:
      Answer(call, grid_.IsViaNeeded(call.TakePoint()) ? 1 : 0);
      return true;
    case RouteCode::kModuleFunction22:
    case RouteCode::kModuleFunction23:
    case RouteCode::kModuleFunction24:
      ServeClosure(code, call);
      return true;
    case RouteCode::kModuleFunction30:
      FindMemoryPath(call);
      return true;
  }
  return false;
}

// The calls by which the router tells the grid of copper sizes: pads, cells closed to other nets,
// and the net being routed.
void RouteModule::ServeClosure(RouteCode code, Call& call) {
  // This code passes no cell, so it has to be dealt with before TakePoint, which would otherwise
  // take the net number as part of a point.
  if (code == RouteCode::kModuleFunction24) {
    grid_.RouteForNet(call.TakeNumber());
    return;
  }
  const Point cell = call.TakePoint();
  if (code == RouteCode::kModuleFunction22) {
    grid_.MarkPad(cell, call.TakeNumber());
    return;
  }
  const int net = call.TakeNumber();
  grid_.CloseCell(cell, net, call.TakeNumber());
}

// On success the item value keeps the 0 that Serve put there and x and y hold the target. On
// failure it becomes kNoRoute, and x and y are left as they were.
void RouteModule::ChooseTarget(Call& call) {
  const Point start = call.TakePoint();
  const auto target = grid_.ChooseTarget(start, call.TakeNumber());
  if (!target) return Answer(call, kNoRoute);
  call.event.x = LowWord(target->x);
  call.event.y = LowWord(target->y);
}

void RouteModule::FindPath(Call& call) {
  const int preference = call.TakeNumber();
  const bool found = grid_.FindPath(preference, call.TakeNumber());
  Answer(call, found ? 1 : 0);
  // The menu field is written just on failure, to say whether the grid has another target to try.
  // After a path was found it holds an old value.
  if (!found) call.event.menu = grid_.another_target() ? 1 : 0;
}

void RouteModule::NextCorner(Call& call) {
  const auto corner = grid_.NextCorner();
  // The 1 marks the end of the corners, so a caller can repeat the call until it appears; until
  // then the item value stays 0.
  if (!corner) return Answer(call, 1);
  call.event.x = LowWord(corner->x);
  call.event.y = LowWord(corner->y);
}

void RouteModule::FindMemoryPath(Call& call) {
  const Point target = call.TakePoint();
  const int row_mask = call.TakeNumber();
  const auto path = grid_.FindMemoryPath(target, row_mask, call.TakeNumber());
  // The two fields report success in opposite senses: a found path gives item value 0 and x 1, a
  // missing one kNoRoute and x 0.
  Answer(call, path.found ? 0 : kNoRoute);
  call.event.x = path.found ? 1 : 0;
  call.event.menu = path.on_column ? 1 : 0;
}

}  // namespace etchwork::host
