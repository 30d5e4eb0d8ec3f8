// The holes of a board, grouped by the tool that drills them. UMBRAXI collects them and leaves them
// in data slots for ORMIDAKE.
#pragma once

#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::plotting {

// The holes of one category, such as those that are not plated, are drilled together: a patch.
inline constexpr int kPatchCount = 8;
using PatchSelection = std::bitset<kPatchCount>;

struct Tool {
  int category = 0;
  int diameter = 0;  // Mils.
  int number = 0;    // From 0, in the order in which the tools were found.
  std::vector<Point> holes;

  int HoleCount() const { return static_cast<int>(holes.size()); }
};

struct Patch {
  int category = 0;
  std::vector<Tool> tools;
};

// Those of the selected patches that have a tool, each with its tools in the order of the list.
std::vector<Patch> GroupIntoPatches(std::span<const Tool> tools, PatchSelection selected);

std::string ToolName(int number);  // "T01"

inline constexpr SlotId kToolSlot{2013};

// False when a slot cannot hold all that belongs in it.
[[nodiscard]] bool WriteToolSlots(Kernel& kernel, std::span<const Tool> tools);
std::vector<Tool> ReadToolSlots(Kernel& kernel);
void DeleteToolSlots(Kernel& kernel);

}  // namespace etchwork::plotting
