/*
 * Sorts the tools into patches and keeps them in data slots. kToolSlot holds one element for each
 * tool, and the tool's number leads to a slot of its own for the holes. Reading and deleting
 * therefore both start from kToolSlot.
 */
#include "plotting/drill/tools.h"

#include <algorithm>
#include <iterator>

#include "platform/text.h"

namespace etchwork::plotting {
namespace {

constexpr int kFirstHoleSlot = 6000;

// Tool 3 has its holes in slot 6003. Two tools with one number would share a slot.
SlotId HoleSlot(int tool_number) { return SlotId(kFirstHoleSlot + tool_number); }

bool WriteTool(Kernel& kernel, const Tool& tool) {
  const SlotId slot = HoleSlot(tool.number);
  const auto put_hole = [&](Point hole) {
    return kernel.PutSlotElement(slot, {.flag = 1, .b = tool.category, .c = hole.x, .d = hole.y});
  };
  return kernel.PutSlotElement(kToolSlot,
                               {.b = tool.category, .c = tool.diameter, .d = tool.number}) &&
         kernel.CreateSlot(slot, "    ") && std::ranges::all_of(tool.holes, put_hole);
}

}  // namespace

// The result follows the category numbers, and a tool whose category is not 0 to 7 lands in no
// patch.
std::vector<Patch> GroupIntoPatches(std::span<const Tool> tools, PatchSelection selected) {
  std::vector<Patch> patches;
  for (int category = 0; category < kPatchCount; ++category) {
    if (!selected[category]) continue;

    Patch patch{category};
    std::ranges::copy_if(tools, std::back_inserter(patch.tools),
                         [&](const Tool& tool) { return tool.category == category; });
    if (!patch.tools.empty()) patches.push_back(std::move(patch));
  }
  return patches;
}

// Pads to two digits and keeps the last two: 7 gives "T07" and 12, by way of "012", gives "T12".
std::string ToolName(int number) { return "T" + LastCharacters("0" + std::to_string(number), 2); }

bool WriteToolSlots(Kernel& kernel, std::span<const Tool> tools) {
  return kernel.CreateSlot(kToolSlot, "TOOL") &&
         std::ranges::all_of(tools, [&](const Tool& tool) { return WriteTool(kernel, tool); });
}

std::vector<Tool> ReadToolSlots(Kernel& kernel) {
  std::vector<Tool> tools;
  for (const SlotElement& entry : kernel.SlotElements(kToolSlot)) {
    Tool tool{.category = entry.b, .diameter = entry.c, .number = entry.d};
    for (const SlotElement& hole : kernel.SlotElements(HoleSlot(tool.number))) {
      tool.holes.push_back({hole.c, hole.d});
    }
    tools.push_back(std::move(tool));
  }
  return tools;
}

void DeleteToolSlots(Kernel& kernel) {
  for (const SlotElement& entry : kernel.SlotElements(kToolSlot)) {
    kernel.DeleteSlot(HoleSlot(entry.d));
  }
  // This slot goes last, as its elements name the hole slots.
  kernel.DeleteSlot(kToolSlot);
}

}  // namespace etchwork::plotting
