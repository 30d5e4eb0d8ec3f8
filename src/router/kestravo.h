// The automatic router: a grid router for two layers, which works on the board that the kernel
// holds and writes each connection back as it finds it.
//
//   tables/    its copy of the board: nets, nodes, branches, and what is connected
//   field/     the grid of cells, with the copper painted into it
//   search/    one connection: the Lee wave, the way back, and its shaping
//   passes/    routing, un-routing, smoothing and via reduction over the nets
//   board/     loading from the kernel and writing back to it
//   screens/   signals, status panel, parameters, choice of nets
//   strategy/  lists of passes: their file, their editor, running them
//
// The first four know nothing of the kernel or the user but BoardLink.
#pragma once

#include "kernel/machine.h"

namespace etchwork::router {

void RunKestravo(Machine& machine);

// The launcher, which only starts the router.
void RunKestrun(Machine& machine);

}  // namespace etchwork::router
