/*
 * Runs each strategy line as one pass over the nets it names, by changing the selection and the
 * job's parameters in place. Both are saved before the first line and put back after the last.
 */
#include "router/strategy/run_strategy.h"

#include "router/passes/rework.h"
#include "router/passes/route_nets.h"

namespace etchwork::router {
namespace {

constexpr int kClosingBeeps = 3;

// A type outside the enumerators, which an unpacked line can carry, matches no case and does
// nothing.
void RunPass(Job& job, LineType type) {
  switch (type) {
    case LineType::kRoute:
      return RouteNets(job);
    case LineType::kReRoute:
      return ReRouteNets(job);
    case LineType::kViaReduce:
      return ReduceVias(job);
    case LineType::kSmooth:
      return SmoothNets(job);
    case LineType::kDelete:
      UnrouteNets(job);
      return;
    case LineType::kNone:
      return;
  }
}

}  // namespace

bool ReserveForStrategy(Console& console, Reservation& room, int bytes) {
  if (room.Add(bytes)) return true;
  console.Complain("Strategy : Insufficient extended memory ... (HIT)");
  return false;
}

void RunStrategy(Console& console, Job& job, const Strategy& strategy, ExtendedMemory& memory) {
  Reservation room(memory);
  if (!ReserveForStrategy(console, room, kStrategyLineBytes)) return;

  Kernel& kernel = console.kernel();
  const StrategyLine saved{.nets = NetsWithFlag(kernel, kNetChosen), .parameters = job.parameters};
  bool redraw_pending = false;
  int number = 0;
  for (const StrategyLine& line : strategy) {
    console.ShowStatus("Strategy : Line # " + std::to_string(++number));
    if (!line.HasNets()) continue;

    ApplyNetSelection(kernel, job.tables, line.nets);
    // A line without parameters runs with those of the last line that ran with some, or with the
    // caller's.
    if (line.HasParameters()) job.parameters = line.parameters;
    RunPass(job, line.type);

    // After a line with parameters the redraw waits. A later line without any makes up for it, or
    // else the end of the run does.
    redraw_pending = line.HasParameters();
    if (!redraw_pending) console.RedrawView();
  }
  ApplyNetSelection(kernel, job.tables, saved.nets);
  job.parameters = saved.parameters;

  console.ClearMessage();
  console.ShowStatus("Strategy is completed");
  if (redraw_pending) console.RedrawView();
  for (int beep = 0; beep < kClosingBeeps; ++beep) console.BeepDone();
}

}  // namespace etchwork::router
