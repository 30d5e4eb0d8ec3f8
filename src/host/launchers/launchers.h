// The programs that belong to the host. They start the others, open and save boards, and edit
// nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/machine.h"

namespace etchwork::host {

struct KernelState;

// The start menu. Its Quit ends the host, with ProgramExit::Reason::kHostEnds.
void RunJovantik(Machine& machine, KernelState& state);

// The board view, from which the editing modules are started.
void RunLayout(Machine& machine, KernelState& state);

// The utilities: loads a board, lists names or saves symbols for another program.
void RunKalfern(Machine& machine, KernelState& state);

// Programs that the others chain to, but that the suite does not have.
inline constexpr std::array<std::string_view, 13> kProgramsNotIncluded = {
    "TEMBROK",  "MESKODRA", "QUERANTO", "ROSKIL",   "SAVONTI",  "PELUDRA", "MORVECK",
    "PALDREVI", "WOBRIN",   "VINDAROS", "MELSTOKA", "NUBRELIK", "SCHEMA"};

// Stands in for one of those: says so, and goes on to where that program would have.
void RunNotIncluded(Machine& machine, std::string_view name);

// Opens the ".FLA" or ".ALA" file at that DOS path, before the first program runs. When it cannot,
// it gives the reason: "line 12: Coordinates out of range".
std::optional<std::string> OpenStartBoard(Machine& machine, KernelState& state,
                                          std::string_view path);

// Offers to save the board, over the program that is waiting. False when the user cancels.
bool MayCloseWindow(Machine& machine, KernelState& state);

}  // namespace etchwork::host
