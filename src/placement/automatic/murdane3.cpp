/*
 * Runs automatic placement with nets read from extended memory, in blocks whose handles come from
 * a file. If that file cannot be read, the placement is skipped. Both ways end in one helper that
 * releases the blocks and starts the interactive placer.
 */
#include "placement/automatic/murdane3.h"

#include <algorithm>

#include "modules/settings_file.h"
#include "placement/automatic/auto_placer.h"
#include "placement/net_blocks.h"
#include "placement/placer_files.h"

namespace etchwork::placement {
namespace {

ComponentId FirstWithMostNets(std::span<const Part> parts) {
  // Of equals max_element yields the earliest, which has the lowest number as the parts ascend. An
  // empty list would leave nothing to dereference.
  return std::ranges::max_element(parts, {}, [](const Part& part) { return part.nets.size(); })->id;
}

[[noreturn]] void ReturnToInteractive(Console& console, ExtendedMemory& memory, NetBlocks blocks) {
  // ChainTo does not return, so the blocks must be freed before it.
  FreeBlocks(memory, blocks);
  console.ChainTo(kInteractivePlacer);
}

}  // namespace

void RunMurdane3(Machine& machine) {
  Console console(machine);
  OpenAutoPlacer(console, "MURDANE3");

  ExtendedMemory& memory = machine.extended_memory;
  const Result<std::string> handles =
      machine.files.ReadFile(ProgramFile(console.kernel(), kHandleFile));
  if (!handles) ReturnToInteractive(console, memory, {});

  const NetBlocks blocks = UnpackHandles(*handles);
  const Method method{
      .nets_of = [&](ComponentId component) { return ReadNetList(memory, blocks, component); },
      .choose_first = FirstWithMostNets,
      .wider_radius = [](int radius) { return 2 * radius; },
      .no_first_message = "No more place ...",
      .repeat_message = "Function allready was activated ...",
  };
  AutoPlacerMain(console, machine.files, ProgramFile(console.kernel(), kHandOverFile), method);
  ReturnToInteractive(console, memory, blocks);
}

}  // namespace etchwork::placement
