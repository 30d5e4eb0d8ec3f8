// All that the router holds between its start and its end.
#pragma once

#include "router/board/kernel_link.h"
#include "router/strategy/strategy_file.h"

namespace etchwork::router {

struct Router {
  Router(Machine& machine, Console& console)
      : console(console), memory(machine.extended_memory), strategy_file(console, machine.files) {}

  Console& console;
  ExtendedMemory& memory;
  Reservation room{memory};

  Tables tables;
  RoutingField field;
  RouteParameters parameters;
  KernelLink board{console};
  Job job{tables, field, parameters, board};

  Strategy strategy;
  StrategyFile strategy_file;
};

}  // namespace etchwork::router
